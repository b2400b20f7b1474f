set(TESSERA_SOURCES
  BoardFeatures.cpp BoardFeatures.h
  BoardSandbox.cpp BoardSandbox.h
  Drag.h
  Evaluate.cpp Evaluate.h
  EveryDrag.cpp EveryDrag.h
  HeadlessServices.h
  Hint.cpp Hint.h
  Searcher.cpp Searcher.h
  SessionDrag.cpp SessionDrag.h
  Situation.cpp Situation.h
  Weights.cpp Weights.h
  World.h
)
