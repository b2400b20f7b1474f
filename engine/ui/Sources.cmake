set(TESSERA_SOURCES
  Button.cpp Button.h
  Canvas.cpp Canvas.h
  CanvasGroup.h
  CanvasScaler.cpp CanvasScaler.h
  Graphic.h
  Image.cpp Image.h
  Label.cpp Label.h
  RectTransform.cpp RectTransform.h
  Selectable.cpp Selectable.h
  TextSource.cpp TextSource.h
  Toggle.cpp Toggle.h
  UiRaycaster.cpp UiRaycaster.h
)
