set(TESSERA_SOURCES
  BoardScene.h
  CellViewTests.cpp
  FieldAreaViewTests.cpp
  GameViewHarness.h
  GameViewTests.cpp
  TimerTests.cpp
)
