#pragma once

#include "engine/core/CompositeSubscription.h"
#include "game/services/IAnalytics.h"

#include <cstddef>

namespace Engine {
class IMessageReceiver;
}
namespace Common {
class IApplication;
}

namespace Tessera::Analytics {

// Analytics until the real service arrives: every level event on the bus is
// logged as "Analytics: " and its debug text, and goes nowhere else.
class StandInAnalytics final : public IAnalytics {
public:
    // Both must outlive the service.
    StandInAnalytics(Engine::IMessageReceiver& receiver, Common::IApplication& application);

    void Report(const BaseAnalyticsEvent& event) override;
    std::size_t ReportedCount() const { return _reported; }

private:
    Engine::CompositeSubscription _subscriptions;
    std::size_t _reported = 0;
};

}  // namespace Tessera::Analytics
