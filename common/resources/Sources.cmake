set(TESSERA_SOURCES
  IResourcesManager.h
  ObjectTemplate.h
  ResourcesManager.cpp ResourcesManager.h
)
