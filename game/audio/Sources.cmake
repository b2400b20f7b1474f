set(TESSERA_SOURCES AudioManager.cpp AudioManager.h IAudioManager.h NamesMixerGroup.h SoundRequest.cpp SoundRequest.h)
