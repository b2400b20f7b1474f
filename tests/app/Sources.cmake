set(TESSERA_SOURCES CommandLineTests.cpp)
