#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Handle.h"
#include "game/flow/GameServices.h"
#include "game/gameplay/DailyDate.h"
#include "game/gameplay/GamePlayTables.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Common {
class GameLoop;
class IStorage;
class ResourcesManager;
class RoutineRunner;
class TimersManager;
class UIAggregator;
class UIManager;
class GUILayerHolder;
}  // namespace Common
namespace Engine {
struct Runtime;
class GameObject;
class ISystemLocale;
class SpriteLibrary;
}  // namespace Engine
namespace Tessera {
class IInAppManager;
class ILocalNotifications;
class IRateUsManager;
class SaveFailureNotice;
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
namespace Tessera::Locale {
class LocaleService;
}
namespace Tessera::Services {
class DailyChallenge;
class PlayAnnouncer;
class PlayVibration;
}  // namespace Tessera::Services
namespace Tessera::Messages {
class InsufficientResourcesMessage;
class InterstitialMessage;
class PurchaseResultMessage;
}  // namespace Tessera::Messages
namespace Tessera::Profile {
class GameSettings;
class IGameSettings;
class IUserProfile;
}  // namespace Tessera::Profile
namespace Tessera::Replay {
class IReplayService;
class RunSharing;
}  // namespace Tessera::Replay
namespace Tessera::Storages {
class ISaveManager;
class LocalStorage;
class PreferencesStorage;
class SaveProgress;
class StoragesSaver;
}  // namespace Tessera::Storages
namespace Tessera::Tutorial {
class ITutorialService;
}
namespace Tessera::UI {
class UIRoot;
}  // namespace Tessera::UI
namespace Tessera::View {
class InputController;
}

namespace FSM {

class App;
class GameFSM;

// The composition root: creates every long-lived service once, in a fixed
// order, wires them together, registers the windows and hands control to the
// state machine in the main menu. It lives for the whole run and then serves
// the application-wide requests that arrive as messages.
class GameRoot final {
public:
    struct Settings {
        // Every play session is seeded with this instead of the clock.
        std::optional<std::uint64_t> FixedSeed;
        // The pictures of the board (the presentation's); without them no board can be shown.
        Engine::SpriteLibrary* Sprites = nullptr;
        GameServices Services = DefaultGameServices();
        // The language to play in, by name ("German"); empty for the one the
        // player chose last, else the system's (English when neither is
        // supported). The system is only asked when given.
        std::string Language;
        const Engine::ISystemLocale* SystemLocale = nullptr;
        // The day a daily game plays instead of today (a past day is practice).
        std::optional<Tessera::GamePlay::DailyDate> DailyDay;
    };

    // The engine services must outlive the root.
    GameRoot(Engine::Runtime& runtime, Settings settings);
    ~GameRoot();
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // Builds the services and raises Initialized at its end. A config the game
    // cannot do without stops start-up: the refusal is logged, the application
    // is asked to quit with exit code 1, and Initialized is not raised.
    void Initialize();
    // Initialize a step at a time, for a host that gives the rest of its
    // frame back between them: runs the next step and answers whether there
    // was one (none is left after the last or after a refusal).
    bool RunNextStep();
    // Notifications, banner, advertising check, music and the
    // application-wide handlers; then, last, the main menu (apart: the first
    // music is decoded in StartRunning, which a spread start-up keeps out of
    // the menu's first frame).
    void StartRunning();
    void OpenMainMenu();

    Engine::Event<> Initialized;

    bool IsInitialized() const { return _isInitialized; }
    bool IsRunning() const { return _isRunning; }
    bool IsMenuOpened() const { return _isMenuOpened; }

    Engine::MessageBus& MessageBroker() { return _messageBrocker; }
    GameFSM& Fsm() const { return *_fsm; }
    Tessera::Profile::IUserProfile& UserProfile() const { return *_userProfile; }
    Tessera::Storages::SaveProgress& SaveProgress() const { return *_saveProgress; }
    Common::UIManager& UIManager() const { return *_uiManager; }
    const Common::UIAggregator& UIAggregator() const { return *_uiAggregator; }
    // The services made as components live, kept across scenes, for the whole run.
    Tessera::Ads::IAdsManager& AdsManager() const { return *_adsManager; }
    Tessera::Tutorial::ITutorialService& TutorialManager() const { return *_tutorialManager; }
    const Tessera::Configs::IGamePlayConfig& GamePlayConfig() const { return *_gamePlayConfig; }
    Tessera::Storages::ISaveManager& SaveManager() const { return *_saveManager; }
    Common::TimersManager& TimersManager() const { return *_timersManager; }
    Common::RoutineRunner& RoutineRunner() const { return *_routineRunner; }
    Tessera::Locale::LocaleService& LocaleService() const { return *_localeService; }
    Tessera::Replay::IReplayService& ReplayManager() const { return *_replayManager; }
    Tessera::Replay::RunSharing& RunSharing() const { return *_runSharing; }
    Tessera::Profile::IGameSettings& GameSettings() const;
    Tessera::Services::DailyChallenge& DailyChallenge() const { return *_dailyChallenge; }

private:
    // The steps of Initialize, in their order. Those that answer false have
    // logged the refusal and asked the application to quit.
    bool StartExceptionLog();
    bool LoadGamePlay();
    bool StartStore();
    void TakeOneTouch();
    void StartProfile();
    void CreateApplication();
    bool StartAds();
    bool StartReplays();
    void StartLocale();
    bool StartTutorial();
    bool StartAnalytics();
    void MakeSettings();
    // The texts at the player's chosen size, from now on.
    void ShowTextsAtTheirSize();
    void RegisterTemplates();
    void StartFrameLoop();
    void StartSaving();
    bool StartAudio();
    void LoadProfile();
    bool BuildUserInterface();
    void StartStates();
    void OpenStore();
    bool StartReminders();

    // False, with the refusal logged and the application asked to quit with exit code 1, when a service factory made nothing.
    bool IsMade(bool isMade, std::string_view service);
    std::string StartLanguage() const;
    void GrantNoAds();
    void RegisterWindows();
    Engine::GameObject& CreateKeptObject(const char* name);

    void OnPurchased(const Tessera::Messages::PurchaseResultMessage& message);
    void OnPurchase();
    void OnQuit(int exitCode);
    void OnInsufficientResources(const std::shared_ptr<Tessera::Messages::InsufficientResourcesMessage>& message);
    void OnInterstitial(const std::shared_ptr<Tessera::Messages::InterstitialMessage>& message);

    Engine::Runtime& _runtime;
    Settings _settings;

    Engine::Handle<Tessera::Logging> _exceptionLog;
    std::shared_ptr<const Tessera::Configs::IGamePlayConfig> _gamePlayConfig;
    Tessera::GamePlay::GamePlayTables _tables;
    Engine::Handle<Tessera::IInAppManager> _inAppManager;
    Engine::Handle<Tessera::View::InputController> _inputController;  // off, and heard by no one in the game
    Engine::MessageBus _messageBrocker;
    Engine::Subscription _busInScene;  // the scene's objects publish on the game's bus through it
    std::unique_ptr<Tessera::Profile::IUserProfile> _userProfile;
    std::unique_ptr<Tessera::Services::DailyChallenge> _dailyChallenge;
    std::unique_ptr<Tessera::Replay::IReplayService> _replayManager;
    std::unique_ptr<Tessera::Replay::RunSharing> _runSharing;
    Engine::Handle<App> _application;
    Engine::Handle<Tessera::Ads::IAdsManager> _adsManager;
    Engine::Handle<Common::RoutineRunner> _routineRunner;  // on the "App" object
    std::unique_ptr<Tessera::Storages::PreferencesStorage> _preferencesStorage;
    std::unique_ptr<Tessera::Locale::LocaleService> _localeService;
    std::unique_ptr<Tessera::Tutorial::ITutorialService> _tutorialManager;
    std::unique_ptr<Tessera::Storages::SaveProgress> _saveProgress;
    std::unique_ptr<Tessera::Analytics::IAnalytics> _analytics;
    std::unique_ptr<Tessera::IStorePage> _storePage;
    std::unique_ptr<Common::ResourcesManager> _resourcesManager;
    Engine::Handle<Common::GameLoop> _gameLoop;  // on the "App" object
    std::unique_ptr<Common::TimersManager> _timersManager;
    std::unique_ptr<Tessera::Storages::ISaveManager> _saveManager;
    std::unique_ptr<Tessera::Storages::LocalStorage> _localStorage;
    std::unique_ptr<Tessera::Storages::StoragesSaver> _storagesSaver;
    std::unique_ptr<Tessera::SaveFailureNotice> _saveFailureNotice;
    std::unique_ptr<Tessera::Profile::GameSettings> _gameSettings;
    std::unique_ptr<Tessera::Audio::IAudioManager> _audioManager;
    std::unique_ptr<Common::UIManager> _uiManager;
    Engine::Handle<Engine::GameObject> _uiRootObject;
    Engine::Handle<Engine::GameObject> _layersObject;
    std::unique_ptr<Common::UIAggregator> _uiAggregator;
    // Before the states that tell it what happens, after the texts it words that with.
    std::unique_ptr<Tessera::Services::PlayVibration> _playVibration;
    std::unique_ptr<Tessera::Services::PlayAnnouncer> _playAnnouncer;
    std::unique_ptr<GameFSM> _fsm;
    std::unique_ptr<Tessera::IRateUsManager> _rateUsManager;
    std::unique_ptr<Tessera::ILocalNotifications> _localNotifications;

    Engine::CompositeSubscription _serviceEvents;
    Engine::CompositeSubscription _runSubscriptions;
    std::size_t _nextStep = 0;
    bool _isInitialized = false;
    bool _isRunning = false;
    bool _isMenuOpened = false;
};

}  // namespace FSM
