set(TESSERA_SOURCES
  FieldBench.cpp
  TurnBench.cpp
  ../../tools/sim/Bot.cpp
  ../../tools/sim/HeadlessDrag.cpp
  ../../tools/sim/SimGame.cpp
)
