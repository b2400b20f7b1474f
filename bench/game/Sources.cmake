set(TESSERA_SOURCES
  BoardCascadeBench.cpp
  ReplayVerifyBench.cpp
  RunCodeBench.cpp
)
