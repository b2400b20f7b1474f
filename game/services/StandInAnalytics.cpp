/*
 * Listens for level starts, finishes and level-ups and passes them to Report, which counts and
 * logs them. Report can also be called directly, and such calls raise the same count.
 */
#include "game/services/StandInAnalytics.h"

#include "engine/core/IMessageReceiver.h"
#include "engine/core/Log.h"
#include "game/services/LevelEvents.h"

namespace Tessera::Analytics {

StandInAnalytics::StandInAnalytics(Engine::IMessageReceiver& receiver, Common::IApplication& /*application*/) {
    // The handlers capture this, so the service must stay at its address while subscribed.
    _subscriptions += receiver.Receive<LevelStartedEvent>([this](const LevelStartedEvent& event) { Report(event); });
    _subscriptions += receiver.Receive<LevelFinishedEvent>([this](const LevelFinishedEvent& event) { Report(event); });
    _subscriptions += receiver.Receive<LevelUpEvent>([this](const LevelUpEvent& event) { Report(event); });
}

void StandInAnalytics::Report(const BaseAnalyticsEvent& event) {
    ++_reported;
    Engine::Log::Info("Analytics: " + event.GetDebugMessage());
}

}  // namespace Tessera::Analytics
