set(TESSERA_SOURCES
  GameMode.cpp GameMode.h IGameMode.h
)
