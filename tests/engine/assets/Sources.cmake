set(TESSERA_SOURCES GameFoldersTests.cpp ResourcesTests.cpp)
