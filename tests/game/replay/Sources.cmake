set(TESSERA_SOURCES
  RecordedGameTests.cpp
  ReplayManagerTests.cpp
)
