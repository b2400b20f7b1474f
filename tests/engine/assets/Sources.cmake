set(TESSERA_SOURCES ResourcesTests.cpp)
