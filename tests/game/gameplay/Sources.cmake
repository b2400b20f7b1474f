set(TESSERA_SOURCES
  GameModeTests.cpp
  MovingDataTests.cpp
  GamePlayManagerTests.cpp
  ManagerFixture.h
  RulesTestSupport.h
  GamePlayDeterminismTests.cpp
)
