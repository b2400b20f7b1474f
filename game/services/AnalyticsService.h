#pragma once

#include "engine/core/CompositeSubscription.h"
#include "game/services/IAnalytics.h"
#include "game/services/IAnalyticsSink.h"

#include <memory>

namespace Common {
class IApplication;
}
namespace Engine {
class IMessageReceiver;
}
namespace Tessera::Messages {
class PurchaseResultMessage;
}

namespace Tessera::Analytics {

// The game's analytics: every analytics event on the bus, and every
// processed purchase, reported to the sink. Each event is flushed at once
// but "level_up", which waits for the next flush; purchases are reported as
// "payment_succeed" with revenue or "payment_fail" without. Going to the
// background, coming back and quitting flush as well.
class AnalyticsService final : public IAnalytics {
public:
    // The receiver and the application must outlive the service.
    AnalyticsService(Engine::IMessageReceiver& receiver, Common::IApplication& application, std::unique_ptr<IAnalyticsSink> sink);

    // Logs the event's debug text and reports it.
    void SendEvent(const BaseAnalyticsEvent& event) override;

private:
    template <class T>
    void Subscribe(Engine::IMessageReceiver& receiver, bool isFlushed);
    void OnPurchase(const Messages::PurchaseResultMessage& message);

    std::unique_ptr<IAnalyticsSink> _sink;
    Engine::CompositeSubscription _subscriptions;
};

}  // namespace Tessera::Analytics
