set(TESSERA_SOURCES
  HeadlessFixture.h
  PresentationTests.cpp
)
