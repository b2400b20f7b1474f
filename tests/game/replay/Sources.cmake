set(TESSERA_SOURCES
  GameReviewTests.cpp
  RecentGamesTests.cpp
  RecordedGameTests.cpp
  ReplayCorpusTests.cpp ReplayVerifierTests.cpp ScriptedPlayer.h
  ReplayManagerTests.cpp
  ReplayTheatreTests.cpp RunCodeTests.cpp RunSharingTests.cpp
)
# Compiled alone: `using namespace Tessera;` at file scope would make the game's
# own `Messages` and the framework's ambiguous in the files after it in a unit.
set(TESSERA_UNITY_SKIP
  RecordedGameTests.cpp
  ReplayManagerTests.cpp
)
