set(TESSERA_SOURCES
  BaseBlockGenerator.h
  BoardHash.cpp BoardHash.h
  BottomBlockGenerator.cpp BottomBlockGenerator.h
  BoardPoint.h
  CellCoords.h
  CellData.cpp CellData.h
  CellLinkData.h
  CorrectAxis.h
  DraggableCellGroup.cpp DraggableCellGroup.h
  Field.cpp Field.h
  FieldConfig.cpp FieldConfig.h
  GameField.cpp GameField.h
  IBlockGenerator.h
  IField.h
  IFieldConfig.h
  IGameField.h
  ILevelDataHolder.h
  LineData.cpp LineData.h
  LineSet.h
  ReplayBlockGenerator.h
  TutorialBlockGenerator.cpp TutorialBlockGenerator.h
  AutoMergeUpDown.cpp AutoMergeUpDown.h
  GravityBlockMover.cpp GravityBlockMover.h
  GroupCellsData.cpp GroupCellsData.h
  IAutoMerge.h
  IBlockMover.h
  TutorialBlockMover.h
  UpBlockMover.cpp UpBlockMover.h
)
