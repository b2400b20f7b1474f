set(TESSERA_SOURCES
  AdsConfig.cpp AdsConfig.h AdsEvents.cpp AdsEvents.h AdsManager.cpp AdsManager.h AdsNetworkChoice.h AdsNetworkNotifications.h AdsType.h
  BaseAnalyticsEvent.h HouseAdView.cpp HouseAdView.h HouseAdsConfig.cpp HouseAdsConfig.h HouseAdsNetwork.cpp HouseAdsNetwork.h
  HouseBannerView.cpp HouseBannerView.h IAdsConfig.h IAdsManager.h IAdsNetwork.h IAnalytics.h IInAppManager.h IRateUsManager.h
  LevelEvents.cpp LevelEvents.h LocalNotificationService.cpp LocalNotificationService.h StandInAdsManager.cpp StandInAdsManager.h
  StandInAnalytics.cpp StandInAnalytics.h StandInInAppManager.cpp StandInInAppManager.h StandInRateUsManager.cpp StandInRateUsManager.h
  StandInTemplates.cpp StandInTemplates.h UserAction.h)
