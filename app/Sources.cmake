set(TESSERA_SOURCES
  CommandLine.cpp CommandLine.h
)
