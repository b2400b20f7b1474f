set(TESSERA_SOURCES
  TutorialActionsTests.cpp
  TutorialManagerTests.cpp
  TutorialPlayThroughTests.cpp
  TutorialWorld.h
)
