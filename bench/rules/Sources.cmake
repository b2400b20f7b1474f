set(TESSERA_SOURCES
  FieldBench.cpp
  TurnBench.cpp
)
