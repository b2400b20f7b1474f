set(TESSERA_SOURCES
  CollectionUtils.h
  Json.cpp Json.h
  ParseUtils.cpp ParseUtils.h
  Utils.cpp Utils.h
)
