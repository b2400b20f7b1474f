set(TESSERA_SOURCES
  AdsManagerTests.cpp
  AdsWorld.h
  HouseAdsTests.cpp
  InAppManagerTests.cpp
  LoggingTests.cpp
  ScriptedAdsNetwork.h
)
