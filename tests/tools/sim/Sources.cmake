set(TESSERA_SOURCES
  BotSettingsTests.cpp
  PairedTests.cpp
  StrongPlannerTests.cpp
)
