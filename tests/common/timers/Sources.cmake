set(TESSERA_SOURCES TimersTests.cpp)
