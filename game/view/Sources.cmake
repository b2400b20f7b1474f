set(TESSERA_SOURCES
  AutoStretchSprite.cpp AutoStretchSprite.h
  Board.h
  BoardKeys.cpp BoardKeys.h
  BoardTemplates.cpp BoardTemplates.h
  CellView.cpp CellView.h
  DragDirection.h
  FieldAreaView.cpp FieldAreaView.h
  FxController.cpp FxController.h
  GameView.cpp GameView.h
  ICellView.h
  IInputController.h
  InputController.cpp InputController.h
  IFieldAreaView.h
  IGameView.h
  InfinityRotations.cpp InfinityRotations.h
  PiecePalette.h
  PlaneScaler.cpp PlaneScaler.h
  PSAutoDesdroy.cpp PSAutoDesdroy.h
  PSMerge.cpp PSMerge.h
  RowEffect.cpp RowEffect.h
  SlicedMesh.cpp SlicedMesh.h
  StretchSprite.cpp StretchSprite.h
  SwipeDirection.h
  UISkinElement.cpp UISkinElement.h
)
