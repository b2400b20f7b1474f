set(TESSERA_SOURCES
  LayoutTests.cpp
  WidgetTests.cpp
)
