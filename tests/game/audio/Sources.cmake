set(TESSERA_SOURCES AudioManagerTests.cpp SceneBus.h SoundRequestTests.cpp)
