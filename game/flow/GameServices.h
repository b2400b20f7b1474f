#pragma once

#include "engine/scene/Handle.h"
#include "game/services/AdsNetworkChoice.h"

#include <functional>
#include <memory>

namespace Common {
class IApplication;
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
class IRateUsManager;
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
// store, advertising, replays, the tutorial, analytics, audio and the rate-us
// flow. Each factory is called once, at the service's own step of start-up,
// with what the service is built from; the root owns what it returns (a
// component belongs to the object it was added to). Start from
// DefaultGameServices() and replace what differs.
struct GameServices {
    // Adds the store's component to the "InAppManager" object.
    std::function<Engine::Handle<Tessera::IInAppManager>(Engine::GameObject& object, const Engine::Runtime& runtime)> InAppManager;
    std::function<std::unique_ptr<Tessera::Replay::IReplayService>(Engine::MessageBus& bus, Tessera::Profile::IUserProfile& profile)>
        ReplayManager;
    // Adds the advertising component to the "AdsManager" object.
    std::function<Engine::Handle<Tessera::Ads::IAdsManager>(Engine::GameObject& object, const Engine::Runtime& runtime)> AdsManager;
    std::function<std::unique_ptr<Tessera::Tutorial::ITutorialService>(const Tessera::Configs::IGamePlayConfig& config,
                                                                       Tessera::Profile::IUserProfile& profile, Engine::MessageBus& bus,
                                                                       Tessera::Storages::PreferencesStorage& preferences)>
        TutorialManager;
    std::function<std::unique_ptr<Tessera::Analytics::IAnalytics>(Engine::IMessageReceiver& receiver, Common::IApplication& application)>
        Analytics;
    // The runtime brings the scene the sources live in, the sound output and its clips.
    std::function<std::unique_ptr<Tessera::Audio::IAudioManager>(Common::RoutineRunner& routines, Common::ResourcesManager& resources,
                                                                 Tessera::Profile::IGameSettings& settings, const Engine::Runtime& runtime)>
        AudioManager;
    std::function<std::unique_ptr<Tessera::IRateUsManager>(Engine::MessageBus& bus, Tessera::Profile::IUserProfile& profile,
                                                           Tessera::Ads::IAdsManager& ads)>
        RateUsManager;
};

// The services of this build: house advertising on the given network, the
// local store, and the desktop stand-ins for the rest.
GameServices DefaultGameServices(Tessera::Ads::AdsNetworkChoice adsNetwork = Tessera::Ads::AdsNetworkChoice::House);

}  // namespace FSM
