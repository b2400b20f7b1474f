set(TESSERA_SOURCES
  BoardText.h
  CellDataTests.cpp
  FieldConfigTests.cpp
  FieldTests.cpp
  GameFieldTests.cpp
)
