set(TESSERA_SOURCES AppTests.cpp)
