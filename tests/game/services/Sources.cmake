set(TESSERA_SOURCES
  AdsManagerTests.cpp
  AdsWorld.h
  HouseAdsTests.cpp
  InAppManagerTests.cpp
  ScriptedAdsNetwork.h
)
