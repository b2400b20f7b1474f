set(TESSERA_SOURCES
  AdsConfig.cpp AdsConfig.h AdsEvents.cpp AdsEvents.h AdsManager.cpp AdsManager.h AdsNetworkChoice.h AdsNetworkNotifications.h AdsType.h
  AnalyticsService.cpp AnalyticsService.h DailyChallenge.cpp DailyChallenge.h BaseAnalyticsEvent.cpp BaseAnalyticsEvent.h HouseAdsConfig.cpp HouseAdsConfig.h
  HouseAdsNetwork.cpp HouseAdsNetwork.h HouseAdView.cpp HouseAdView.h HouseBannerView.cpp HouseBannerView.h IAdsConfig.h IAdsManager.h
  IAdsNetwork.h IAnalytics.h IAnalyticsSink.h IAttribution.h IInAppManager.h ILocalNotifications.h InAppManager.cpp InAppManager.h
  IRateUsManager.h IStoreBackend.h IStorePage.h JsonLinesAnalyticsSink.cpp JsonLinesAnalyticsSink.h LevelEvents.cpp LevelEvents.h
  LocalNotificationService.cpp LocalNotificationService.h LocalStoreBackend.cpp LocalStoreBackend.h LocalStoreConfirmView.cpp
  LocalStoreConfirmView.h LoggedAttribution.cpp LoggedAttribution.h LoggedStorePage.cpp LoggedStorePage.h Logging.cpp Logging.h PlayAnnouncer.cpp PlayAnnouncer.h
  PlayVibration.cpp PlayVibration.h
  ProductDefinition.h RateUsEvent.h RateUsManager.cpp RateUsManager.h SaveFailureNotice.cpp SaveFailureNotice.h StandInTemplates.cpp StandInTemplates.h
  StoreConfig.cpp StoreConfig.h StoreNotifications.h UserAction.h)
