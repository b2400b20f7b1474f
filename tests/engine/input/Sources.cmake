set(TESSERA_SOURCES
  EventSystemTests.cpp
  InputTests.cpp
)
