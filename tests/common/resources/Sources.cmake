set(TESSERA_SOURCES ResourcesManagerTests.cpp)
