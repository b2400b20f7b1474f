set(TESSERA_SOURCES
  AdsConfig.cpp AdsConfig.h AdsEvents.cpp AdsEvents.h AdsManager.cpp AdsManager.h AdsNetworkChoice.h AdsNetworkNotifications.h AdsType.h
  BaseAnalyticsEvent.h HouseAdView.cpp HouseAdView.h HouseAdsConfig.cpp HouseAdsConfig.h HouseAdsNetwork.cpp HouseAdsNetwork.h
  HouseBannerView.cpp HouseBannerView.h IAdsConfig.h IAdsManager.h IAdsNetwork.h IAnalytics.h IAttribution.h IInAppManager.h
  IRateUsManager.h IStoreBackend.h InAppManager.cpp InAppManager.h LevelEvents.cpp LevelEvents.h LocalNotificationService.cpp
  LocalNotificationService.h LocalStoreBackend.cpp LocalStoreBackend.h LocalStoreConfirmView.cpp LocalStoreConfirmView.h
  LoggedAttribution.cpp LoggedAttribution.h Logging.cpp Logging.h ProductDefinition.h RateUsEvent.h StandInAnalytics.cpp StandInAnalytics.h StandInRateUsManager.cpp
  StandInRateUsManager.h StandInTemplates.cpp StandInTemplates.h StoreConfig.cpp StoreConfig.h StoreNotifications.h UserAction.h)
