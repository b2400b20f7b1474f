set(TESSERA_SOURCES
  TimerTests.cpp
)
