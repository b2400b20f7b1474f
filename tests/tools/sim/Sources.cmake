set(TESSERA_SOURCES
  StrongPlannerTests.cpp
)
