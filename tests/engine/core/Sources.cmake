set(TESSERA_SOURCES EventTests.cpp LogTests.cpp MessageBusTests.cpp RandomGeneratorTests.cpp)
