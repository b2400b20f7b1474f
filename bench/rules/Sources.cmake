set(TESSERA_SOURCES
  CoachBench.cpp
  FieldBench.cpp
  SaveBench.cpp
  TurnBench.cpp
)
