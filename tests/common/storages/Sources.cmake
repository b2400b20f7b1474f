set(TESSERA_SOURCES BackedUpFileTests.cpp)
