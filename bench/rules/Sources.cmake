set(TESSERA_SOURCES
  FieldBench.cpp
)
