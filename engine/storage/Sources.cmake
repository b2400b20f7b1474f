set(TESSERA_SOURCES
  AtomicFile.cpp AtomicFile.h
  DataFolder.cpp DataFolder.h
  FilePreferences.cpp FilePreferences.h
  IPreferences.h
)
