set(TESSERA_SOURCES
  AudioClip.cpp AudioClip.h
  AudioMixer.cpp AudioMixer.h
  AudioSource.cpp AudioSource.h
  ClipLibrary.cpp ClipLibrary.h
  IAudioDevice.h
  SdlAudioDevice.cpp SdlAudioDevice.h
)
