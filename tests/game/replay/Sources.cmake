set(TESSERA_SOURCES
  RecordedGameTests.cpp
  ReplayCorpusTests.cpp ScriptedPlayer.h
  ReplayManagerTests.cpp
)
