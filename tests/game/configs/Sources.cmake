set(TESSERA_SOURCES
  GamePlayConfigTests.cpp LevelsConfigTests.cpp OfferConfigTests.cpp TutorialConfigTests.cpp
)
