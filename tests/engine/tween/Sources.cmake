set(TESSERA_SOURCES
  EaseTests.cpp
  SequenceTests.cpp
  TweenManagerTests.cpp
  TweenTests.cpp
)
