set(TESSERA_SOURCES
  AdsManagerTests.cpp
  AdsWorld.h
  HouseAdsTests.cpp
  ScriptedAdsNetwork.h
)
