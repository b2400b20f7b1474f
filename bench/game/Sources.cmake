set(TESSERA_SOURCES
  BoardCascadeBench.cpp
)
