#pragma once

#include "game/services/AdsType.h"
#include "game/services/BaseAnalyticsEvent.h"

#include <string>

namespace Tessera::Analytics {

// An advertisement was asked for: "success" when one was ready, else "not_available".
class AdsAvailableEvent final : public BaseAnalyticsEvent {
public:
    AdsAvailableEvent(bool isAdsAvailable, Ads::AdsType adsType, const std::string& placement, bool connection);
};

// A full-screen advertisement starts; result is always "start".
class AdsStartedEvent final : public BaseAnalyticsEvent {
public:
    AdsStartedEvent(Ads::AdsType adsType, const std::string& placement, const std::string& result, bool connection);
};

// The player saw an advertisement through: "watched", or "clicked" it.
class AdsWatchedEvent final : public BaseAnalyticsEvent {
public:
    AdsWatchedEvent(Ads::AdsType adsType, const std::string& placement, const std::string& result, bool connection);
};

}  // namespace Tessera::Analytics
