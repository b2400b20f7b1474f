set(TESSERA_SOURCES
  GameModeTests.cpp
  MovingDataTests.cpp
  GamePlayDeterminismTests.cpp
  GamePlayManagerTests.cpp
  ManagerFixture.h
  RulesTestSupport.h
)
