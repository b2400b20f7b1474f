set(TESSERA_SOURCES SceneTests.cpp)
