set(TESSERA_SOURCES UIManagerTests.cpp WindowTestSupport.h WindowTests.cpp)
