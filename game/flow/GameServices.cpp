/*
 * Fills the table of service factories with lambdas and builds no service itself: the work happens
 * when the start-up code calls an entry. Component services are added to the object passed in and
 * come back as handles, while the others come back as a unique_ptr to an interface. Configs are
 * loaded from the runtime's assets inside the lambdas, so a failing load shows up at that
 * service's step and not while the table is made. The parameters of a factory also set the order
 * of calls: the rate-us flow takes the ads manager, so that one has to exist first.
 */
#include "game/flow/GameServices.h"

#include "common/resources/ResourcesManager.h"
#include "common/routines/RoutineRunner.h"
#include "engine/core/Application.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/configs/BuildConfig.h"
#include "game/configs/TutorialConfig.h"
#include "game/model/FieldConfig.h"
#include "game/replay/ReplayManager.h"
#include "game/services/AdsConfig.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/HouseAdsConfig.h"
#include "game/services/HouseAdsNetwork.h"
#include "game/services/InAppManager.h"
#include "game/services/JsonLinesAnalyticsSink.h"
#include "game/services/LocalNotificationService.h"
#include "game/services/LocalStoreBackend.h"
#include "game/services/LoggedAttribution.h"
#include "game/services/LoggedStorePage.h"
#include "game/services/Logging.h"
#include "game/services/RateUsManager.h"
#include "game/services/StoreConfig.h"
#include "game/tutorial/TutorialManager.h"

namespace FSM {

// Both arguments are captured by value in the lambdas that need them, so the table stays usable
// after this function has returned.
GameServices DefaultGameServices(Tessera::Ads::AdsNetworkChoice adsNetwork, bool isReplayRecorderOn) {
    using namespace Tessera;
    // Designated initializers have to follow the order in which GameServices declares its members,
    // so a new service goes at the same place in both. An entry left out is an empty
    // std::function, which throws std::bad_function_call when it is called.
    return {
        .ExceptionLog = [](Engine::GameObject& object, const Engine::Runtime& runtime) -> Engine::Handle<Logging> {
            // Shared because the config is needed twice: its URL goes to the constructor, and the
            // object itself follows through SetDependencies once the component exists.
            auto buildConfig = std::make_shared<Configs::BuildConfig>(Configs::BuildConfig::Load(runtime.Assets, runtime.App.Version()));
            // Added before Logging, whose constructor takes the runner by reference; both
            // components sit on the same object.
            auto& routines = object.AddComponent<Common::RoutineRunner>();
            auto& logging =
                object.AddComponent<Logging>(routines, runtime.Http, buildConfig->ExceptionLogUrl(), runtime.System, runtime.Data);
            logging.SetDependencies(buildConfig);
            return logging.GetHandle<Logging>();
        },
        .InAppManager = [](Engine::GameObject& object, const Engine::Runtime& runtime) -> Engine::Handle<IInAppManager> {
            // Loaded once and given to both the backend and the manager, so the two work from the
            // same store data.
            const StoreConfig config = StoreConfig::Load(runtime.Assets);
            auto backend = std::make_unique<LocalStoreBackend>(runtime.World, runtime.Templates, runtime.Data, config);
            return object.AddComponent<InAppManager>(std::move(backend), std::make_unique<Analytics::LoggedAttribution>(), config)
                .GetHandle<InAppManager>();
        },
        .ReplayManager = [isReplayRecorderOn](Engine::MessageBus& bus, Profile::IUserProfile& profile, Common::IRoutineRunner& routines,
                                              const Engine::Runtime& runtime) -> std::unique_ptr<Replay::IReplayService> {
            // The manager is made even when the recorder is off: the flag only sets IsActive, so
            // the caller gets a service object either way.
            Replay::ReplayManager::Settings settings;
            settings.IsActive = isReplayRecorderOn;
            settings.GameVersion = runtime.App.Version();
            settings.Grid = Model::Field::FieldConfig::Load(runtime.Assets);
            return std::make_unique<Replay::ReplayManager>(bus, profile, routines, runtime.Data, runtime.World.GetTime(),
                                                           std::move(settings));
        },
        .AdsManager = [adsNetwork](Engine::GameObject& object, const Engine::Runtime& runtime) -> Engine::Handle<Ads::IAdsManager> {
            // The network choice made at start-up enters here; the manager below receives the
            // finished network and takes no choice of its own.
            auto network = std::make_unique<Ads::HouseAdsNetwork>(runtime.World, runtime.Templates,
                                                                  Ads::HouseAdsConfig::Load(runtime.Assets), adsNetwork);
            return object
                .AddComponent<Ads::AdsManager>(std::move(network), runtime.Preferences,
                                               Ads::AdsConfig::Load(runtime.Assets, Ads::AdsConfig::AndroidPath))
                .GetHandle<Ads::AdsManager>();
        },
        .TutorialManager = [](const Engine::Runtime& runtime, const Configs::IGamePlayConfig& config, Profile::IUserProfile& profile,
                              Engine::MessageBus& bus, Storages::PreferencesStorage&) -> std::unique_ptr<Tutorial::ITutorialService> {
            // The preferences parameter is left unnamed because this tutorial doesn't use it; it
            // stays in the signature so that the lambda fits the std::function type, where a
            // replacement may want it.
            return std::make_unique<Tutorial::TutorialManager>(Configs::TutorialConfig::Load(runtime.Assets), config, profile, bus,
                                                               runtime.World);
        },
        .Analytics = [](Engine::IMessageReceiver& receiver, Common::IApplication& application,
                        const Engine::Runtime& runtime) -> std::unique_ptr<Analytics::IAnalytics> {
            // The service gets its output as a separate sink, so sending events elsewhere means
            // replacing the sink alone.
            return std::make_unique<Analytics::AnalyticsService>(
                receiver, application, std::make_unique<Analytics::JsonLinesAnalyticsSink>(runtime.Data, runtime.Calendar));
        },
        .AudioManager = [](Common::RoutineRunner& routines, Common::ResourcesManager& resources, Profile::IGameSettings& settings,
                           Engine::IMessageReceiver& requests, const Engine::Runtime& runtime) -> std::unique_ptr<Audio::IAudioManager> {
            // Registration comes first, so that the manager is constructed with a ResourcesManager
            // that already knows the audio assets.
            Audio::AudioManager::RegisterAssets(resources, runtime);
            return std::make_unique<Audio::AudioManager>(routines, resources, settings, runtime.World, runtime.Audio, requests);
        },
        .RateUsManager = [](Engine::MessageBus& bus, Profile::IUserProfile& profile, const Configs::IGamePlayConfig& config,
                            Ads::IAdsManager& ads) -> std::unique_ptr<IRateUsManager> {
            return std::make_unique<RateUsManager>(bus, profile, config, ads);
        },
        .StorePage = []() -> std::unique_ptr<IStorePage> { return std::make_unique<LoggedStorePage>(); },
        .LocalNotifications = [](const Engine::Runtime& runtime) -> std::unique_ptr<ILocalNotifications> {
            return std::make_unique<LocalNotificationService>(runtime.Data, runtime.Calendar);
        },
    };
}

}  // namespace FSM
