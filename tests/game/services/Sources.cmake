set(TESSERA_SOURCES
  AdsManagerTests.cpp
  AdsWorld.h
  AnalyticsServiceTests.cpp
  PlayAnnouncerTests.cpp
  PlayVibrationTests.cpp
  CalendarWorld.h
  HouseAdsTests.cpp
  InAppManagerTests.cpp
  JsonLinesAnalyticsSinkTests.cpp
  LocalNotificationServiceTests.cpp
  LoggingTests.cpp
  RateUsManagerTests.cpp
  SaveFailureNoticeTests.cpp
  ScriptedAdsNetwork.h
)
# Compiled alone: `using namespace Tessera;` at file scope would make the game's
# own `Messages` and the framework's ambiguous in the files after it in a unit.
set(TESSERA_UNITY_SKIP
  AnalyticsServiceTests.cpp
  RateUsManagerTests.cpp
)
