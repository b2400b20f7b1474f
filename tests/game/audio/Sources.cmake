set(TESSERA_SOURCES AudioManagerTests.cpp)
