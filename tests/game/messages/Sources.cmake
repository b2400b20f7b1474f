set(TESSERA_SOURCES
  MessageCatalogueTests.cpp
)
