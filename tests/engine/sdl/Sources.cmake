set(TESSERA_SOURCES
  GalleryTests.cpp
  HeadlessFixture.h
  PresentationTests.cpp
  RendererSelectionTests.cpp
)
