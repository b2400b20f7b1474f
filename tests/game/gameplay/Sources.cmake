set(TESSERA_SOURCES
  DragSessionTests.cpp
  GameModeTests.cpp
  MovingDataTests.cpp
  GamePlayDeterminismTests.cpp
  GamePlayManagerTests.cpp
  ManagerFixture.h
  RulesTestSupport.h
  # The drag the simulator's bot makes, which the determinism test plays too.
  ../../../tools/sim/HeadlessDrag.cpp
)
