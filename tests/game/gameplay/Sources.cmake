set(TESSERA_SOURCES
  MovingDataTests.cpp
)
