set(TESSERA_SOURCES AudioMixerTests.cpp AudioSourceTests.cpp ClipLibraryTests.cpp SdlAudioDeviceTests.cpp ToneWav.h)
