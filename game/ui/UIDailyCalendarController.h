#pragma once

#include "common/windows/Window.h"
#include "engine/core/Subscription.h"

#include <memory>

namespace Tessera::Services {
class DailyChallenge;
}

namespace Tessera::UI {

// The calendar of the last 30 days up to today, from the day's records.
class UIDailyCalendarController final : public Common::Window {
public:
    // The challenge outlives the window.
    UIDailyCalendarController(const Common::UIAggregator& aggregator, const Services::DailyChallenge& daily);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override { _close.Dispose(); }

private:
    const Services::DailyChallenge& _daily;
    Engine::Subscription _close;
};

}  // namespace Tessera::UI
