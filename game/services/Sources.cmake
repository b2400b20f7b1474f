set(TESSERA_SOURCES
  BaseAnalyticsEvent.h IAdsManager.h IAnalytics.h IInAppManager.h IRateUsManager.h LevelEvents.cpp LevelEvents.h LocalNotificationService.cpp
  LocalNotificationService.h StandInAdsManager.cpp StandInAdsManager.h StandInAnalytics.cpp StandInAnalytics.h StandInInAppManager.cpp
  StandInInAppManager.h StandInRateUsManager.cpp StandInRateUsManager.h)
