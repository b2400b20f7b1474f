set(TESSERA_SOURCES
  BoardCascadeBench.cpp
  GameReviewBench.cpp
  ReplayTheatreBench.cpp
  ReplayVerifyBench.cpp
  RunCodeBench.cpp
)
