set(TESSERA_SOURCES
  TweenBenchmarks.cpp
)
