set(TESSERA_SOURCES ApplicationTests.cpp DecimalTextTests.cpp EventTests.cpp LogTests.cpp MessageBusTests.cpp RandomGeneratorTests.cpp WallClockTests.cpp)
