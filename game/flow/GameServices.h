#pragma once

#include "engine/scene/Handle.h"
#include "game/services/AdsNetworkChoice.h"

#include <functional>
#include <memory>

namespace Common {
class IApplication;
class IRoutineRunner;
class ResourcesManager;
class RoutineRunner;
}  // namespace Common
namespace Engine {
class GameObject;
class IMessageReceiver;
class MessageBus;
struct Runtime;
}  // namespace Engine
namespace Tessera {
class IInAppManager;
class ILocalNotifications;
class IRateUsManager;
class IStorePage;
class Logging;
}  // namespace Tessera
namespace Tessera::Ads {
class IAdsManager;
}
namespace Tessera::Analytics {
class IAnalytics;
}
namespace Tessera::Audio {
class IAudioManager;
}
namespace Tessera::Configs {
class IGamePlayConfig;
}
namespace Tessera::Profile {
class IGameSettings;
class IUserProfile;
}  // namespace Tessera::Profile
namespace Tessera::Replay {
class IReplayService;
}
namespace Tessera::Storages {
class PreferencesStorage;
}
namespace Tessera::Tutorial {
class ITutorialService;
}

namespace FSM {

// How the composition root makes the services that a build may swap: the
// remote exception log, the store, advertising, replays, the tutorial,
// analytics, audio, the rate-us flow, the store page and notifications. Each factory is called once, at the service's own step of start-up,
// with what the service is built from; the root owns what it returns (a
// component belongs to the object it was added to). Start from
// DefaultGameServices() and replace what differs.
struct GameServices {
    // Adds the remote exception log's component to the "Logging" object. Made
    // first, so that it hears an exception of the start-up itself.
    std::function<Engine::Handle<Tessera::Logging>(Engine::GameObject& object, const Engine::Runtime& runtime)> ExceptionLog;
    // Adds the store's component to the "InAppManager" object.
    std::function<Engine::Handle<Tessera::IInAppManager>(Engine::GameObject& object, const Engine::Runtime& runtime)> InAppManager;
    // Plays its recordings back on the routine runner and keeps them in the runtime's data folder.
    std::function<std::unique_ptr<Tessera::Replay::IReplayService>(Engine::MessageBus& bus, Tessera::Profile::IUserProfile& profile,
                                                                   Common::IRoutineRunner& routines, const Engine::Runtime& runtime)>
        ReplayManager;
    // Adds the advertising component to the "AdsManager" object.
    std::function<Engine::Handle<Tessera::Ads::IAdsManager>(Engine::GameObject& object, const Engine::Runtime& runtime)> AdsManager;
    // The tutorial's script comes from the runtime's assets; its actions look into the runtime's scene.
    std::function<std::unique_ptr<Tessera::Tutorial::ITutorialService>(
        const Engine::Runtime& runtime, const Tessera::Configs::IGamePlayConfig& config, Tessera::Profile::IUserProfile& profile,
        Engine::MessageBus& bus, Tessera::Storages::PreferencesStorage& preferences)>
        TutorialManager;
    std::function<std::unique_ptr<Tessera::Analytics::IAnalytics>(Engine::IMessageReceiver& receiver, Common::IApplication& application,
                                                                  const Engine::Runtime& runtime)>
        Analytics;
    // The sound requests arrive on the game's bus; the runtime brings the scene the sources live in, the sound output and its clips.
    std::function<std::unique_ptr<Tessera::Audio::IAudioManager>(Common::RoutineRunner& routines, Common::ResourcesManager& resources,
                                                                 Tessera::Profile::IGameSettings& settings,
                                                                 Engine::IMessageReceiver& requests, const Engine::Runtime& runtime)>
        AudioManager;
    std::function<std::unique_ptr<Tessera::IRateUsManager>(Engine::MessageBus& bus, Tessera::Profile::IUserProfile& profile,
                                                           const Tessera::Configs::IGamePlayConfig& config, Tessera::Ads::IAdsManager& ads)>
        RateUsManager;
    // What the rate-us window opens for a five-star rating.
    std::function<std::unique_ptr<Tessera::IStorePage>()> StorePage;
    std::function<std::unique_ptr<Tessera::ILocalNotifications>(const Engine::Runtime& runtime)> LocalNotifications;
};

// The services of this build: house advertising on the given network, the
// local store, the scripted tutorial, analytics in a file of the data
// folder, notifications kept there, a logged store page, the replay facility
// (its recorder switched off unless asked for: a development tool) and the
// desktop stand-ins for the rest.
GameServices DefaultGameServices(Tessera::Ads::AdsNetworkChoice adsNetwork = Tessera::Ads::AdsNetworkChoice::House,
                                 bool isReplayRecorderOn = false);

}  // namespace FSM
