#pragma once

namespace Tessera::Analytics {

class BaseAnalyticsEvent;

// Turns the game's analytics events into reports of its sink. The service
// hears the events on the bus by itself; SendEvent reports one without
// flushing.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SendEvent(const BaseAnalyticsEvent& event) = 0;
};

}  // namespace Tessera::Analytics
