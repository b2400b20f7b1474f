set(TESSERA_SOURCES
  ITimersManager.h
  MultiKey.h
  Timer.cpp Timer.h
  TimerType.h
  TimersManager.cpp TimersManager.h
)
