#include "game/flow/GameServices.h"

#include "engine/core/MessageBus.h"
#include "engine/scene/GameObject.h"
#include "game/audio/StandInAudioManager.h"
#include "game/replay/StandInReplayManager.h"
#include "game/services/StandInAdsManager.h"
#include "game/services/StandInAnalytics.h"
#include "game/services/StandInInAppManager.h"
#include "game/services/StandInRateUsManager.h"
#include "game/tutorial/StandInTutorialManager.h"

namespace FSM {

GameServices DefaultGameServices() {
    using namespace Tessera;
    return {
        .InAppManager = [](Engine::GameObject& object) -> Engine::Handle<IInAppManager> {
            return object.AddComponent<StandInInAppManager>().GetHandle<StandInInAppManager>();
        },
        .ReplayManager = [](Engine::MessageBus&, Profile::IUserProfile&) -> std::unique_ptr<Replay::IReplayManager> {
            return std::make_unique<Replay::StandInReplayManager>();
        },
        .AdsManager = [](Engine::GameObject& object) -> Engine::Handle<Ads::IAdsManager> {
            return object.AddComponent<Ads::StandInAdsManager>().GetHandle<Ads::StandInAdsManager>();
        },
        .TutorialManager = [](const Configs::IGamePlayConfig&, Profile::IUserProfile&, Engine::MessageBus&, Storages::PreferencesStorage&)
            -> std::unique_ptr<Tutorial::ITutorialService> { return std::make_unique<Tutorial::StandInTutorialManager>(); },
        .Analytics = [](Engine::IMessageReceiver& receiver, Common::IApplication& application) -> std::unique_ptr<Analytics::IAnalytics> {
            return std::make_unique<Analytics::StandInAnalytics>(receiver, application);
        },
        .AudioManager = [](Common::RoutineRunner&, Common::ResourcesManager&, Profile::IGameSettings& settings)
            -> std::unique_ptr<Audio::IAudioManager> { return std::make_unique<Audio::StandInAudioManager>(settings); },
        .RateUsManager = [](Engine::MessageBus& bus, Profile::IUserProfile&, Ads::IAdsManager&) -> std::unique_ptr<IRateUsManager> {
            return std::make_unique<StandInRateUsManager>(bus);
        },
    };
}

}  // namespace FSM
