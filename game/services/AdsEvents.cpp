/*
 * Builds the analytics events of an advertisement: each constructor gives its event name and the
 * connection state to the base class, then has Fill write the same four fields into the event's
 * data.
 */
#include "game/services/AdsEvents.h"

namespace Tessera::Analytics {

namespace {

void Fill(Common::JsonValue& data, Ads::AdsType adsType, const std::string& placement, const std::string& result, bool connection) {
    data["ad_type"] = Ads::AdsTypeName(adsType);
    data["placement"] = placement;
    data["result"] = result;
    data["connection"] = connection;
}

}  // namespace

AdsAvailableEvent::AdsAvailableEvent(bool isAdsAvailable, Ads::AdsType adsType, const std::string& placement, bool connection)
    : BaseAnalyticsEvent("video_ads_available", connection) {
    // The result is derived from the flag here; the other two events pass on the text their caller
    // chose.
    Fill(_data, adsType, placement, isAdsAvailable ? "success" : "not_available", connection);
}

AdsStartedEvent::AdsStartedEvent(Ads::AdsType adsType, const std::string& placement, const std::string& result, bool connection)
    : BaseAnalyticsEvent("video_ads_started", connection) {
    Fill(_data, adsType, placement, result, connection);
}

AdsWatchedEvent::AdsWatchedEvent(Ads::AdsType adsType, const std::string& placement, const std::string& result, bool connection)
    : BaseAnalyticsEvent("video_ads_watch", connection) {
    Fill(_data, adsType, placement, result, connection);
}

}  // namespace Tessera::Analytics
