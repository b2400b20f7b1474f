set(TESSERA_SOURCES GameLoopTests.cpp)
