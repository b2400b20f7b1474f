set(TESSERA_SOURCES
  RecordedGameTests.cpp
  ReplayCorpusTests.cpp ReplayVerifierTests.cpp ScriptedPlayer.h
  ReplayManagerTests.cpp
)
