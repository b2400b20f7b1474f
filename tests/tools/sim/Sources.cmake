set(TESSERA_SOURCES
  BotSpecTests.cpp
  PairedTests.cpp
  StrongPlannerTests.cpp
)
