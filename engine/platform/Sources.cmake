set(TESSERA_SOURCES
  Screen.cpp Screen.h
)
