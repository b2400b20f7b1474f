set(TESSERA_SOURCES
  BackedUpFile.cpp BackedUpFile.h
  IStorage.h
)
