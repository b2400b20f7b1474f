set(TESSERA_SOURCES
  SdlPlatform.cpp SdlPlatform.h
)
