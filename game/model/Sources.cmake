set(TESSERA_SOURCES
  CellCoords.h
  CellData.cpp CellData.h
  CellLinkData.h
  Field.cpp Field.h
  FieldConfig.cpp FieldConfig.h
  GameField.cpp GameField.h
  IField.h
  IFieldConfig.h
  IGameField.h
  ILevelDataHolder.h
)
