#include "game/flow/GameServices.h"

#include "common/resources/ResourcesManager.h"
#include "common/routines/RoutineRunner.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/audio/AudioManager.h"
#include "game/replay/StandInReplayManager.h"
#include "game/services/AdsConfig.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseAdsConfig.h"
#include "game/services/HouseAdsNetwork.h"
#include "game/services/InAppManager.h"
#include "game/services/LocalStoreBackend.h"
#include "game/services/LoggedAttribution.h"
#include "game/services/StandInAnalytics.h"
#include "game/services/StandInRateUsManager.h"
#include "game/services/StoreConfig.h"
#include "game/tutorial/StandInTutorialManager.h"

namespace FSM {

GameServices DefaultGameServices(Tessera::Ads::AdsNetworkChoice adsNetwork) {
    using namespace Tessera;
    return {
        .InAppManager = [](Engine::GameObject& object, const Engine::Runtime& runtime) -> Engine::Handle<IInAppManager> {
            const StoreConfig config = StoreConfig::Load(runtime.Assets);
            auto backend = std::make_unique<LocalStoreBackend>(runtime.World, runtime.Templates, runtime.Data, config);
            return object.AddComponent<InAppManager>(std::move(backend), std::make_unique<Analytics::LoggedAttribution>(), config)
                .GetHandle<InAppManager>();
        },
        .ReplayManager = [](Engine::MessageBus&, Profile::IUserProfile&) -> std::unique_ptr<Replay::IReplayService> {
            return std::make_unique<Replay::StandInReplayManager>();
        },
        .AdsManager = [adsNetwork](Engine::GameObject& object, const Engine::Runtime& runtime) -> Engine::Handle<Ads::IAdsManager> {
            auto network = std::make_unique<Ads::HouseAdsNetwork>(runtime.World, runtime.Templates,
                                                                  Ads::HouseAdsConfig::Load(runtime.Assets), adsNetwork);
            return object
                .AddComponent<Ads::AdsManager>(std::move(network), runtime.Preferences,
                                               Ads::AdsConfig::Load(runtime.Assets, Ads::AdsConfig::AndroidPath))
                .GetHandle<Ads::AdsManager>();
        },
        .TutorialManager = [](const Configs::IGamePlayConfig&, Profile::IUserProfile&, Engine::MessageBus&, Storages::PreferencesStorage&)
            -> std::unique_ptr<Tutorial::ITutorialService> { return std::make_unique<Tutorial::StandInTutorialManager>(); },
        .Analytics = [](Engine::IMessageReceiver& receiver, Common::IApplication& application) -> std::unique_ptr<Analytics::IAnalytics> {
            return std::make_unique<Analytics::StandInAnalytics>(receiver, application);
        },
        .AudioManager = [](Common::RoutineRunner& routines, Common::ResourcesManager& resources, Profile::IGameSettings& settings,
                           const Engine::Runtime& runtime) -> std::unique_ptr<Audio::IAudioManager> {
            Audio::AudioManager::RegisterAssets(resources, runtime);
            return std::make_unique<Audio::AudioManager>(routines, resources, settings, runtime.World, runtime.Audio);
        },
        .RateUsManager = [](Engine::MessageBus& bus, Profile::IUserProfile&, Ads::IAdsManager&) -> std::unique_ptr<IRateUsManager> {
            return std::make_unique<StandInRateUsManager>(bus);
        },
    };
}

}  // namespace FSM
