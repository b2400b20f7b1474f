set(TESSERA_SOURCES
  GameFolders.cpp GameFolders.h
  ResourcePath.cpp ResourcePath.h
  Resources.cpp Resources.h
)
