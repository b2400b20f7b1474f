set(TESSERA_SOURCES
  BuildConfigTests.cpp GamePlayConfigTests.cpp LevelsConfigTests.cpp OfferConfigTests.cpp TutorialConfigTests.cpp
)
