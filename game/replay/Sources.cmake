set(TESSERA_SOURCES
  IReplayService.h
  Recording.h
  ReplayFile.cpp ReplayFile.h
  ReplayManager.cpp ReplayManager.h
)
