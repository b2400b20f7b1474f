set(TESSERA_SOURCES
  AcceleratedRendererProbeTests.cpp
  GalleryTests.cpp
  HeadlessFixture.h
  PresentationTests.cpp
  RendererSelectionTests.cpp
  SdlSystemLocaleTests.cpp
)
