set(TESSERA_SOURCES
  AtomicFile.cpp AtomicFile.h
  BrowserStorage.cpp BrowserStorage.h
  DataFolder.cpp DataFolder.h
  FilePreferences.cpp FilePreferences.h
  IPreferences.h
)
