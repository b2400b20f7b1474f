set(TESSERA_SOURCES
  GameModeTests.cpp
  MovingDataTests.cpp
  RulesTestSupport.h
  GamePlayManagerTests.cpp
  ManagerFixture.h
)
