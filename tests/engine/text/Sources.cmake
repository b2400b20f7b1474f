set(TESSERA_SOURCES
  FontRegistryTests.cpp
  RichTextTests.cpp
  TextCacheTests.cpp
  TextFixture.h
  TextLayoutTests.cpp
  TextRendererTests.cpp
)
