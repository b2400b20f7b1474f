set(TESSERA_SOURCES
  QuitSignals.cpp QuitSignals.h
  Screen.cpp Screen.h
)
