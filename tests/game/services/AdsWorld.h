#pragma once

#include "engine/core/Application.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "game/services/AdsEvents.h"
#include "game/services/AdsManager.h"
#include "tests/game/services/ScriptedAdsNetwork.h"
#include "tests/support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {

// An advertising manager over a scripted network in a scene of its own, with
// real time stepped by hand and every advertising event on the bus written
// down as "name ad_type placement result".
class AdsWorld {
public:
    static constexpr double StepSeconds = 0.1;

    AdsWorld() {
        auto scripted = std::make_unique<ScriptedAdsNetwork>();
        network = scripted.get();
        Engine::GameObject& object = scene->CreateGameObject("AdsManager");
        ads = &object.AddComponent<Ads::AdsManager>(
            std::move(scripted), preferences,
            Ads::AdsConfig(std::string(86, 'k'), "00000000000000a1", "00000000000000b2", "00000000000000c3"));
        Record<Analytics::AdsAvailableEvent>();
        Record<Analytics::AdsStartedEvent>();
        Record<Analytics::AdsWatchedEvent>();
        ads->Initialize(bus);
        Run(StepSeconds);  // the manager starts: the interstitial clock is reset
    }
    ~AdsWorld() { scene.reset(); }
    AdsWorld(const AdsWorld&) = delete;
    AdsWorld& operator=(const AdsWorld&) = delete;

    void Run(double seconds) {
        for (double left = seconds; left > 1e-9; left -= StepSeconds) {
            frames.Step(left < StepSeconds ? left : StepSeconds);
        }
    }
    double Now() const { return scene->GetTime().RealtimeSinceStartup(); }

    // Asks for a rewarded video and lets the network play it to its end.
    std::vector<bool> WatchVideo(const char* placement, bool isEarned) {
        std::vector<bool> answers;
        ads->ShowRewardVideo([&answers](bool isSuccess) { answers.push_back(isSuccess); }, placement);
        network->notifications.RewardedDisplayed.Raise();
        if (isEarned) {
            network->notifications.RewardEarned.Raise();
        }
        network->notifications.RewardedHidden.Raise();
        return answers;
    }

    // Asks for an interstitial; true when its callback ran before the network said anything.
    // The callback may run long after this returns (when the interstitial closes), so
    // the flag it sets outlives this call.
    bool AnswersAtOnce(const char* placement) {
        auto isAnswered = std::make_shared<bool>(false);
        ads->ShowInterstitial([isAnswered] { *isAnswered = true; }, placement);
        return *isAnswered;
    }

    Engine::LogCapture log;
    TempFolder folder;
    Engine::DataFolder data{folder.Path()};
    Engine::FilePreferences preferences{data};
    Engine::MessageBus bus;
    Engine::Application app;
    Engine::ManualClock clock;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>(app);
    Engine::FrameDriver frames{*scene, clock};
    ScriptedAdsNetwork* network = nullptr;  // owned by the manager
    Ads::AdsManager* ads = nullptr;
    std::vector<std::string> events;

private:
    template <class T>
    void Record() {
        _subscriptions += bus.Receive<T>([this](const T& event) {
            const auto& fields = event.Data();
            events.push_back(event.EventName() + " " + fields["ad_type"].template get<std::string>() + " " +
                             fields["placement"].template get<std::string>() + " " + fields["result"].template get<std::string>());
        });
    }

    Engine::CompositeSubscription _subscriptions;
};

}  // namespace Tessera::Tests
