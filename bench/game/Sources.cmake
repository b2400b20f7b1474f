set(TESSERA_SOURCES
  BoardCascadeBench.cpp
  ReplayTheatreBench.cpp
  ReplayVerifyBench.cpp
)
