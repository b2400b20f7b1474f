set(TESSERA_SOURCES StorageTests.cpp)
