set(TESSERA_SOURCES
  ITimer.h
  Timer.cpp Timer.h
  TypeTimer.h
)
