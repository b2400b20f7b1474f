set(TESSERA_SOURCES CommandLineTests.cpp MainTests.cpp)
