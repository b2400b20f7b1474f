#pragma once

namespace Tessera::Analytics {

class BaseAnalyticsEvent;

// Where the game's analytics events end up. The service hears them on the
// bus by itself; Report is for an event that did not travel there.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Report(const BaseAnalyticsEvent& event) = 0;
};

}  // namespace Tessera::Analytics
