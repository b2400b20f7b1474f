set(TESSERA_SOURCES SceneServicesTests.cpp SceneTests.cpp)
