set(TESSERA_SOURCES
  SearcherTests.cpp
)
