set(TESSERA_SOURCES
  TweenBenchmarks.cpp
  TextBenchmarks.cpp
  RenderBenchmarks.cpp
)
