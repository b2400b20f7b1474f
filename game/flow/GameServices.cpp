#include "game/flow/GameServices.h"

#include "engine/core/Application.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/audio/StandInAudioManager.h"
#include "game/replay/ReplayManager.h"
#include "game/services/AdsConfig.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseAdsConfig.h"
#include "game/services/HouseAdsNetwork.h"
#include "game/services/InAppManager.h"
#include "game/services/LocalStoreBackend.h"
#include "game/services/LoggedAttribution.h"
#include "game/services/StandInAnalytics.h"
#include "game/services/StoreConfig.h"
#include "game/services/StandInRateUsManager.h"
#include "game/tutorial/StandInTutorialManager.h"

namespace FSM {

GameServices DefaultGameServices(Tessera::Ads::AdsNetworkChoice adsNetwork, bool isReplayRecorderOn) {
    using namespace Tessera;
    return {
        .InAppManager = [](Engine::GameObject& object, const Engine::Runtime& runtime) -> Engine::Handle<IInAppManager> {
            const StoreConfig config = StoreConfig::Load(runtime.Assets);
            auto backend = std::make_unique<LocalStoreBackend>(runtime.World, runtime.Templates, runtime.Data, config);
            return object.AddComponent<InAppManager>(std::move(backend), std::make_unique<Analytics::LoggedAttribution>(), config)
                .GetHandle<InAppManager>();
        },
        .ReplayManager = [isReplayRecorderOn](Engine::MessageBus& bus, Profile::IUserProfile& profile, Common::IRoutineRunner& routines,
                                              const Engine::Runtime& runtime) -> std::unique_ptr<Replay::IReplayService> {
            Replay::ReplayManager::Settings settings;
            settings.IsActive = isReplayRecorderOn;
            settings.GameVersion = runtime.App.Version();
            return std::make_unique<Replay::ReplayManager>(bus, profile, routines, runtime.Data, runtime.World.GetTime(),
                                                           std::move(settings));
        },
        .AdsManager = [adsNetwork](Engine::GameObject& object, const Engine::Runtime& runtime) -> Engine::Handle<Ads::IAdsManager> {
            auto network = std::make_unique<Ads::HouseAdsNetwork>(runtime.World, runtime.Templates, Ads::HouseAdsConfig::Load(runtime.Assets),
                                                                  adsNetwork);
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
        .AudioManager = [](Common::RoutineRunner&, Common::ResourcesManager&, Profile::IGameSettings& settings)
            -> std::unique_ptr<Audio::IAudioManager> { return std::make_unique<Audio::StandInAudioManager>(settings); },
        .RateUsManager = [](Engine::MessageBus& bus, Profile::IUserProfile&, Ads::IAdsManager&) -> std::unique_ptr<IRateUsManager> {
            return std::make_unique<StandInRateUsManager>(bus);
        },
    };
}

}  // namespace FSM
