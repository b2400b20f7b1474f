set(TESSERA_SOURCES
  ResourcePath.cpp ResourcePath.h
  Resources.cpp Resources.h
)
