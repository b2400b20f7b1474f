set(TESSERA_SOURCES
  CommandsTests.cpp
  RoutineRunnerTests.cpp
)
