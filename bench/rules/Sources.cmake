set(TESSERA_SOURCES
  FieldBench.cpp
  SaveBench.cpp
  TurnBench.cpp
)
