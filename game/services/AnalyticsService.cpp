/*
 * Carries analytics from the message bus to the sink. The constructor does the wiring: analytics
 * events go through SendEvent, while a purchase result is no such event, so OnPurchase builds its
 * parameters by hand. The handlers capture this and use the sink, so the subscriptions must not
 * outlive it; members are destroyed in reverse order of declaration, which ends the subscriptions
 * first.
 */
#include "game/services/AnalyticsService.h"

#include "common/loop/IApplication.h"
#include "engine/core/IMessageReceiver.h"
#include "engine/core/Log.h"
#include "game/messages/StoreMessages.h"
#include "game/services/AdsEvents.h"
#include "game/services/LevelEvents.h"
#include "game/services/RateUsEvent.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace Tessera::Analytics {

namespace {

// The store's decimal price text as a number; 0, said in the log, when it is none.
double PriceOf(const Messages::StoreProduct& product) {
    const char* text = product.LocalizedPrice.c_str();
    char* end = nullptr;
    const double price = std::strtod(text, &end);
    // The whole text must be consumed: "4.99" gives 4.99, while "4.99 USD" stops at the space and
    // an empty text leaves end at the start, and both of these report 0.
    if (end == text || *end != '\0') {
        Engine::Log::Warning("Analytics: the price \"" + product.LocalizedPrice + "\" of " + product.Id + " is no number; 0 is reported");
        return 0.0;
    }
    return price;
}

}  // namespace

AnalyticsService::AnalyticsService(Engine::IMessageReceiver& receiver, Common::IApplication& application,
                                   std::unique_ptr<IAnalyticsSink> sink)
    : _sink(std::move(sink)) {
    _subscriptions += application.ApplicationPause().Subscribe([this](Common::IApplication&, bool) { _sink->Flush(); });
    _subscriptions += application.ApplicationQuit().Subscribe([this](Common::IApplication&) { _sink->Flush(); });
    Subscribe<LevelStartedEvent>(receiver, true);
    Subscribe<LevelFinishedEvent>(receiver, true);
    Subscribe<AdsStartedEvent>(receiver, true);
    Subscribe<AdsWatchedEvent>(receiver, true);
    Subscribe<AdsAvailableEvent>(receiver, true);
    _subscriptions +=
        receiver.Receive<Messages::PurchaseResultMessage>([this](const Messages::PurchaseResultMessage& message) { OnPurchase(message); });
    Subscribe<RateUsEvent>(receiver, true);
    // Level-ups ride along with the next flush: they come right before the level's finish.
    Subscribe<LevelUpEvent>(receiver, false);
}

template <class T>
void AnalyticsService::Subscribe(Engine::IMessageReceiver& receiver, bool isFlushed) {
    // T must derive from BaseAnalyticsEvent, since SendEvent takes the base. The flag is captured
    // by value because the handler runs after this call has returned.
    _subscriptions += receiver.Receive<T>([this, isFlushed](const T& event) {
        SendEvent(event);
        if (isFlushed) {
            _sink->Flush();
        }
    });
}

void AnalyticsService::SendEvent(const BaseAnalyticsEvent& event) {
    Engine::Log::Info(event.GetDebugMessage());
    _sink->ReportEvent(event.EventName(), event.Data());
}

void AnalyticsService::OnPurchase(const Messages::PurchaseResultMessage& message) {
    const Messages::StoreProduct& product = message.Product();
    const double price = PriceOf(product);
    Common::JsonValue parameters = Common::JsonValue::object();
    parameters["inapp_id"] = product.Id;
    parameters["currency"] = product.IsoCurrencyCode;
    parameters["price"] = price;
    parameters["inapp_type"] = "noads";
    // A failed purchase ends here, so no revenue is reported for it; both outcomes carry the same
    // parameters.
    if (!message.Result()) {
        _sink->ReportEvent("payment_fail", parameters);
        return;
    }
    Engine::Log::Info("********** payment_succeed *********");
    _sink->ReportEvent("payment_succeed", parameters);
    // A price text that was no number arrives here as 0.
    _sink->ReportRevenue(price, product.IsoCurrencyCode);
}

}  // namespace Tessera::Analytics
