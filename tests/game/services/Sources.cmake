set(TESSERA_SOURCES
  AdsManagerTests.cpp
  AdsWorld.h
  ScriptedAdsNetwork.h
)
