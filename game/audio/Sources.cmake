set(TESSERA_SOURCES IAudioManager.h StandInAudioManager.cpp StandInAudioManager.h)
