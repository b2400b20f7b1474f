set(TESSERA_SOURCES TimelineTests.cpp)
