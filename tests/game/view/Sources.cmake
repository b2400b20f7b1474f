set(TESSERA_SOURCES
  BoardScene.h
  CellViewTests.cpp
  FieldAreaViewTests.cpp
  TimerTests.cpp
)
