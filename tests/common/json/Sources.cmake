set(TESSERA_SOURCES CollectionUtilsTests.cpp JsonTests.cpp ParseUtilsTests.cpp)
