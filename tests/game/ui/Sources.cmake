set(TESSERA_SOURCES
  ButtonTests.cpp
  SafeAreaTests.cpp
  ScreenFitTests.cpp
  SwitcherTests.cpp
  UiScene.h
)
