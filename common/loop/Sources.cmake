set(TESSERA_SOURCES
  FlagUpdate.h
  GameLoop.cpp GameLoop.h
  IApplication.h
  IGameLoop.h
  IInitializable.h
)
