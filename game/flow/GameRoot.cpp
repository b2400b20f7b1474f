/*
 * Composes the whole game: it makes the services, the user interface and the state machine, and
 * wires them together over one message bus. RunNextStep makes them one step at a time in a fixed
 * order, and Initialize simply runs the steps to the end. After the last step Initialized is
 * raised; StartRunning then subscribes to the application-wide requests, and OpenMainMenu enters
 * the first state. A step that fails ends the sequence and leaves the root uninitialized, so
 * neither of these two does anything. Later steps dereference what earlier ones made without
 * checking it again.
 */
#include "game/flow/GameRoot.h"

#include "common/loop/GameLoop.h"
#include "common/resources/ResourcesManager.h"
#include "common/routines/RoutineRunner.h"
#include "common/timers/TimersManager.h"
#include "common/windows/GUILayerHolder.h"
#include "common/windows/UIAggregator.h"
#include "common/windows/UIManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/ISystemLocale.h"
#include "engine/platform/PageAddress.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/audio/IAudioManager.h"
#include "game/configs/AudioClipConfig.h"
#include "game/configs/GamePlayConfig.h"
#include "game/flow/App.h"
#include "game/flow/GameFSM.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/flow/MainMenuModel.h"
#include "game/flow/TheatreFSMObject.h"
#include "game/flow/TheatreModel.h"
#include "game/locale/LocaleService.h"
#include "game/locale/TextLocalizer.h"
#include "game/messages/Messages.h"
#include "game/profile/GameSettings.h"
#include "game/profile/LocalStorage.h"
#include "game/profile/PreferencesStorage.h"
#include "game/profile/SaveManager.h"
#include "game/profile/SaveProgress.h"
#include "game/profile/StoragesSaver.h"
#include "game/profile/UserProfile.h"
#include "game/replay/IReplayService.h"
#include "game/replay/OpenTheatreMessage.h"
#include "game/replay/RunSharing.h"
#include "game/services/DailyChallenge.h"
#include "game/services/IAdsManager.h"
#include "game/services/IAnalytics.h"
#include "game/services/IInAppManager.h"
#include "game/services/ILocalNotifications.h"
#include "game/services/IRateUsManager.h"
#include "game/services/IStorePage.h"
#include "game/services/Logging.h"
#include "game/services/PlayAnnouncer.h"
#include "game/services/PlayVibration.h"
#include "game/services/SaveFailureNotice.h"
#include "game/services/StandInTemplates.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/EscapeEventsManager.h"
#include "game/ui/GameWindowTemplates.h"
#include "game/ui/GameWindows.h"
#include "game/ui/UILoaderController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowButtonsMirror.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTemplates.h"
#include "game/view/BoardTemplates.h"
#include "game/view/InputController.h"

#include <array>

namespace FSM {

namespace {

// Both ids are written together by GrantNoAds, and StartRunning accepts either one, so an
// inventory holding just one of them still counts.
constexpr const char* NoAdsUid = "NoAds";
constexpr const char* NoAdsLegacyUid = "noads";
// 24 * 60 * 60 = 86400 seconds.
constexpr double OneDaySeconds = 24.0 * 60.0 * 60.0;

}  // namespace

// Makes nothing yet; the services come into being in RunNextStep.
GameRoot::GameRoot(Engine::Runtime& runtime, Settings settings) : _runtime(runtime), _settings(settings) {}

// Valid only once the MakeSettings step has run; before that the pointer is null and is not
// checked here.
Tessera::Profile::IGameSettings& GameRoot::GameSettings() const {
    return *_gameSettings;
}

GameRoot::~GameRoot() {
    // Everything that plays or listens goes first, while the services it uses still exist.
    _runSubscriptions.Dispose();
    // With both subscription groups gone, no message or service event can call into a root that is
    // half taken down.
    _serviceEvents.Dispose();
    // The states hold references to the services and show windows, so the machine goes before the
    // window manager.
    _fsm.reset();
    _rateUsManager.reset();
    // The window controllers were built with a reference to the aggregator, so their manager goes
    // first.
    _uiManager.reset();
    _uiAggregator.reset();
}

// The world owns the object. Keeping it across scenes lets the service components on it outlive a
// scene change.
Engine::GameObject& GameRoot::CreateKeptObject(const char* name) {
    Engine::GameObject& object = _runtime.World.CreateGameObject(name);
    _runtime.World.KeepAcrossScenes(object);
    return object;
}

// Passes the flag through, so a step can return the result directly. On false it also reports the
// missing service: "store" becomes the message "no store".
bool GameRoot::IsMade(bool isMade, std::string_view service) {
    if (!isMade) {
        _runtime.App.FailToStart("no " + std::string(service));
    }
    return isMade;
}

void GameRoot::Initialize() {
    while (RunNextStep()) {
    }
}

// Runs one step and tells whether there was one to run, so callers can loop until it answers
// false. A failed step also answers true, because the call did run something; success is shown by
// _isInitialized alone.
bool GameRoot::RunNextStep() {
    // In this order: each step uses what the steps before it made. A step that
    // answers false has logged why and asked the application to quit.
    using Step = bool (*)(GameRoot&);
    // The captureless lambdas convert to plain function pointers. Those around void methods return
    // true, as these steps have no way to fail. The array size must match the list: a larger
    // number would leave null entries that would then be called.
    static constexpr std::array<Step, 21> Steps{
        [](GameRoot& root) { return root.StartExceptionLog(); },
        [](GameRoot& root) { return root.LoadGamePlay(); },
        [](GameRoot& root) { return root.StartStore(); },
        [](GameRoot& root) {
            root.TakeOneTouch();
            return true;
        },
        [](GameRoot& root) {
            root.StartProfile();
            return true;
        },
        [](GameRoot& root) {
            root.CreateApplication();
            return true;
        },
        [](GameRoot& root) { return root.StartAds(); },
        [](GameRoot& root) { return root.StartReplays(); },
        [](GameRoot& root) {
            root.StartLocale();
            return true;
        },
        [](GameRoot& root) { return root.StartTutorial(); },
        [](GameRoot& root) { return root.StartAnalytics(); },
        [](GameRoot& root) {
            root.MakeSettings();
            return true;
        },
        [](GameRoot& root) {
            root.RegisterTemplates();
            return true;
        },
        [](GameRoot& root) {
            root.StartFrameLoop();
            return true;
        },
        [](GameRoot& root) {
            root.StartSaving();
            return true;
        },
        [](GameRoot& root) { return root.StartAudio(); },
        [](GameRoot& root) {
            root.LoadProfile();
            return true;
        },
        [](GameRoot& root) { return root.BuildUserInterface(); },
        [](GameRoot& root) {
            root.StartStates();
            return true;
        },
        [](GameRoot& root) {
            root.OpenStore();
            return true;
        },
        [](GameRoot& root) { return root.StartReminders(); },
    };
    if (_nextStep >= Steps.size()) {
        return false;
    }
    if (!Steps[_nextStep](*this)) {
        // Skips the rest, which would dereference what this step did not make. If StartStore, at
        // index 2, fails, the index jumps to 21, the next call answers false, and Initialized is
        // never raised.
        _nextStep = Steps.size();
        return true;
    }
    ++_nextStep;
    if (_nextStep == Steps.size()) {
        // Set before the event, because a subscriber may call StartRunning at once, as
        // Bootstrapper does, and that returns early while the flag is false.
        _isInitialized = true;
        Initialized.Raise();
    }
    return true;
}

bool GameRoot::StartExceptionLog() {
    // It listens from before anything else can fail.
    _exceptionLog = _settings.Services.ExceptionLog(CreateKeptObject("Logging"), _runtime);
    return IsMade(!_exceptionLog.IsEmpty(), "exception log");
}

bool GameRoot::LoadGamePlay() {
    // Without the gameplay configuration no counter of the game has a name.
    auto gamePlayConfig = Tessera::Configs::GamePlayConfig::Load(_runtime.Assets);
    // The refusal text goes straight to FailToStart, so the reason from the loader is what gets
    // reported.
    if (!gamePlayConfig.IsUsable()) {
        _runtime.App.FailToStart(gamePlayConfig.Refusal);
        return false;
    }
    _gamePlayConfig = gamePlayConfig.Config;
    // Each table falls back to a built-in one, so reading them cannot stop the game.
    _tables = Tessera::GamePlay::GamePlayTables::Load(_runtime.Assets);
    return true;
}

// Makes the store but does not open it; OpenStore does that near the end of start-up.
bool GameRoot::StartStore() {
    _inAppManager = _settings.Services.InAppManager(CreateKeptObject("InAppManager"), _runtime);
    if (!IsMade(!_inAppManager.IsEmpty(), "store")) {
        return false;
    }
    // The handler uses the user profile, which does not exist yet. That works because
    // InitializePurchasing is called only in OpenStore, long after StartProfile.
    _serviceEvents += _inAppManager->Initialized().Subscribe([this] {
        Engine::Log::Info("========== IAP INIT! " + _runtime.App.Version());
        // An earlier purchase is granted again here, so it is restored even when the saved
        // inventory lacks it.
        if (Tessera::IInAppManager* inApp = _inAppManager.Get(); inApp && inApp->IsBought(Tessera::IInAppManager::NoAds)) {
            GrantNoAds();
        }
    });
    return true;
}

void GameRoot::TakeOneTouch() {
    // The touch recogniser stays off: the board is played through its cell views.
    if (Engine::EventSystem* events = Engine::EventSystem::Of(_runtime.World)) {
        events->GetInput().SetMultiTouchEnabled(false);
    }
    _inputController =
        CreateKeptObject("InputController").AddComponent<Tessera::View::InputController>().GetHandle<Tessera::View::InputController>();
}

void GameRoot::StartProfile() {
    // The scene's objects (buttons, the board) find the game's bus through their scene.
    _busInScene = _runtime.World.Services().Provide<Engine::IMessagePublisher>(_messageBrocker);
    _userProfile = std::make_unique<Tessera::Profile::UserProfile>(_messageBrocker, _runtime.Assets, _runtime.Preferences);
    _dailyChallenge = std::make_unique<Tessera::Services::DailyChallenge>(_runtime.Data, _runtime.Calendar, _settings.DailyDay);
    // The store was made two steps earlier and gets the bus only now. The dereference is valid
    // because a failed StartStore would have ended the sequence.
    _inAppManager->SetBroadcaster(_messageBrocker);
}

void GameRoot::CreateApplication() {
    // The object made here also carries the routine runner, the frame loop, the escape handling
    // and the window button mirror, which later steps add through _application.
    App& application = CreateKeptObject("App").AddComponent<App>();
    _application = application.GetHandle<App>();
    // The game hears of pauses and the quit as messages on its bus.
    _serviceEvents += application.ApplicationPause().Subscribe(
        [this](Common::IApplication&, bool isPause) { _messageBrocker.Publish<Tessera::Messages::ApplicationPauseMessage>(isPause); });
    _serviceEvents += application.ApplicationQuit().Subscribe(
        [this](Common::IApplication&) { _messageBrocker.Publish<Tessera::Messages::ApplicationQuitMessage>(); });
}

bool GameRoot::StartAds() {
    _adsManager = _settings.Services.AdsManager(CreateKeptObject("AdsManager"), _runtime);
    if (!IsMade(!_adsManager.IsEmpty(), "advertising")) {
        return false;
    }
    Tessera::Ads::IAdsManager& ads = *_adsManager;
    ads.Initialize(_messageBrocker);
    // StartRunning asks for the same banner. This request covers advertising that becomes ready at
    // another moment than the game does.
    _serviceEvents += ads.AdsInitialized().Subscribe([this] {
        // Fetched through the handle each time, because the component may be gone when the event
        // arrives.
        if (Tessera::Ads::IAdsManager* adsManager = _adsManager.Get()) {
            adsManager->ShowBanner(true, "start");
        }
    });
    // A button that asked for a video and got none must not look dead: the player is told, whoever asked.
    _serviceEvents += ads.RewardedUnavailable().Subscribe([this] {
        _messageBrocker.Publish<Tessera::Messages::UIOpenWindowMessage>(std::make_shared<::UI::Model::MessageWindowModel>(
            "ad_no_video_title", "ad_no_video_text",
            std::vector<::UI::Model::MessageWindowModel::ButtonData>{{"ad_no_video_ok", nullptr}}));
    });
    return true;
}

bool GameRoot::StartReplays() {
    // Playback runs on the routine runner; nothing before this step asks for replays.
    _routineRunner = _application->GetGameObject().AddComponent<Common::RoutineRunner>().GetHandle<Common::RoutineRunner>();
    _replayManager = _settings.Services.ReplayManager(_messageBrocker, *_userProfile, *_routineRunner, _runtime);
    _runSharing =
        std::make_unique<Tessera::Replay::RunSharing>(_messageBrocker, _runtime.Clipboard, _runtime.Assets, Engine::PageAddress::Current());
    // The daily result's share button sends the day's run as its code, or as a link in the browser.
    if (_dailyChallenge) {
        // The handler reaches the sharing service through this root, and the destructor ends the
        // subscription before either goes.
        _serviceEvents += _dailyChallenge->ShareRequested.Subscribe(
            [this](const Tessera::Replay::ActionRecording& recording, const std::string& day) { _runSharing->Share(recording, day); });
    }
    // Checked last, after the sharing service has been set up; the steps that dereference the
    // replay manager run only when this answers true.
    return IsMade(_replayManager != nullptr, "replay manager");
}

void GameRoot::StartLocale() {
    // The texts come before any window: the templates show them by id, in the language's own face.
    _preferencesStorage = std::make_unique<Tessera::Storages::PreferencesStorage>(_runtime.Preferences);
    // StartLanguage reads the saved choice from the preferences storage, so that has to be made
    // first.
    _localeService = std::make_unique<Tessera::Locale::LocaleService>(_runtime.Assets, StartLanguage());
    const auto showTextsInLanguage = [this] {
        if (Engine::RenderWorld* world = Engine::RenderWorld::Of(_runtime.World)) {
            world->SetTextLanguage(_localeService->CurrentCode());
        }
    };
    // Called once by hand, since the subscription hears only of later changes.
    showTextsInLanguage();
    _serviceEvents += _localeService->OnLanguageChanged.Subscribe(showTextsInLanguage);
}

bool GameRoot::StartTutorial() {
    // Also takes the preferences storage, so this step has to follow StartLocale.
    _tutorialManager = _settings.Services.TutorialManager(_runtime, *_gamePlayConfig, *_userProfile, _messageBrocker, *_preferencesStorage);
    if (!IsMade(_tutorialManager != nullptr, "tutorial manager")) {
        return false;
    }
    // Needs the application, the tutorial and the replay manager, which makes this the first step
    // where it can be built. The main menu's model takes it later.
    _saveProgress = std::make_unique<Tessera::Storages::SaveProgress>(*_application, *_tutorialManager, *_replayManager,
                                                                      *_preferencesStorage, _runtime.Data);
    return true;
}

bool GameRoot::StartAnalytics() {
    _analytics = _settings.Services.Analytics(_messageBrocker, *_application, _runtime);
    return IsMade(_analytics != nullptr, "analytics");
}

// Creates the settings over the inventory; they are initialized only in LoadProfile, once the
// saved profile is there. The templates and the audio manager already keep a pointer or reference
// to this object.
void GameRoot::MakeSettings() {
    // Before the templates: the board's draw it as the settings ask.
    _gameSettings = std::make_unique<Tessera::Profile::GameSettings>(_userProfile->Inventory().Inventory(), _messageBrocker);
    // Any change of the settings sets the text scale again, whether or not the text size was what
    // changed.
    _serviceEvents += _gameSettings->Changed().Subscribe([this] { ShowTextsAtTheirSize(); });
}

void GameRoot::ShowTextsAtTheirSize() {
    if (Engine::RenderWorld* world = Engine::RenderWorld::Of(_runtime.World)) {
        // Turns percent into a factor: 150 becomes 1.5.
        world->SetTextScale(static_cast<float>(_gameSettings->TextSizePercent()) / 100.0F);
    }
}

// Fills the template registry that the resources manager builds objects from. It has to run before
// BuildUserInterface, which asks for its two prefabs by name.
void GameRoot::RegisterTemplates() {
    const Tessera::Locale::TextLocalizer texts(*_localeService, _routineRunner);
    Tessera::UI::RegisterWindowTemplates(_runtime.Templates, texts);
    Tessera::Ads::RegisterStandInTemplates(_runtime.Templates, texts);
    // Missing pictures do not stop start-up: the board and game window templates are left out, and
    // the other windows still work.
    if (_settings.Sprites) {
        Tessera::View::RegisterBoardTemplates(_runtime.Templates, {*_settings.Sprites, _runtime.Tweens, _gameSettings.get()});
        Tessera::UI::RegisterGameWindowTemplates(_runtime.Templates, *_settings.Sprites, _runtime.Tweens, texts,
                                                 _gamePlayConfig->ButtonClickClip());
    } else {
        Engine::Log::Error("No pictures for the board: play sessions cannot show it");
    }
    _resourcesManager = std::make_unique<Common::ResourcesManager>(_runtime.Assets, _runtime.Templates, _runtime.World);
    _resourcesManager->Initialize();
}

void GameRoot::StartFrameLoop() {
    // The timers (and with them the periodic save) tick on it from here on.
    auto& gameLoop = _application->GetGameObject().AddComponent<Common::GameLoop>();
    _gameLoop = gameLoop.GetHandle<Common::GameLoop>();
    gameLoop.Initialize();
    // The mask is chosen before Run, so the loop does not start with another one.
    gameLoop.SetMask(Common::FlagUpdate::AfterFrame);
    gameLoop.Run();
    // Built on the loop, so the component has to exist first; the save manager in turn is built on
    // these timers.
    _timersManager = std::make_unique<Common::TimersManager>(gameLoop);
}

void GameRoot::StartSaving() {
    _saveManager = std::make_unique<Tessera::Storages::SaveManager>(*_timersManager, *_application);
    _localStorage = std::make_unique<Tessera::Storages::LocalStorage>(*_userProfile, _runtime.Data);
    // Collects the two storages to be saved, the profile and the preferences, as raw pointers.
    // Both stay owned by this root and have to live as long as the saver.
    _storagesSaver = std::make_unique<Tessera::Storages::StoragesSaver>(
        *_saveManager, *_replayManager, std::vector<Common::IStorage*>{_localStorage.get(), _preferencesStorage.get()}, _messageBrocker,
        *_gameLoop);
    _saveFailureNotice = std::make_unique<Tessera::SaveFailureNotice>(_runtime.Data, _messageBrocker, *_gameLoop);
}

bool GameRoot::StartAudio() {
    // Only made here. Its Initialize waits for LoadProfile, when the settings it was given have
    // been initialized.
    _audioManager = _settings.Services.AudioManager(*_routineRunner, *_resourcesManager, *_gameSettings, _messageBrocker, _runtime);
    return IsMade(_audioManager != nullptr, "audio manager");
}

void GameRoot::LoadProfile() {
    // Synchronous: the saved profile is in memory before any window exists.
    _localStorage->Load([this] {
        // The order matters inside the callback: the settings are initialized before the text
        // scale is read from them and before the audio manager, which was built on them.
        _saveManager->Initialize();
        _gameSettings->Initialize();
        ShowTextsAtTheirSize();
        _audioManager->Initialize();
        _tutorialManager->Initialize();
    });
}

// Builds the window manager, the kept root object with its layers, and the windows on top of them.
// The aggregator takes references to the root and the layers, so both are checked for null first.
bool GameRoot::BuildUserInterface() {
    _uiManager = std::make_unique<Common::UIManager>(_messageBrocker, _messageBrocker);
    auto* uiRoot = _resourcesManager->FromComponentInNewTemplateResource<Tessera::UI::UIRoot>("prefabs/UIRoot");
    auto* layers = _resourcesManager->FromComponentInNewTemplateResource<Common::GUILayerHolder>("prefabs/layers");
    if (!uiRoot || !layers) {
        _runtime.App.FailToStart("the user interface templates are missing");
        return false;
    }
    _uiRootObject = uiRoot->GetGameObject().GetHandle();
    _layersObject = layers->GetGameObject().GetHandle();
    _runtime.World.KeepAcrossScenes(uiRoot->GetGameObject());
    uiRoot->AttachLayers(layers->GetGameObject());
    _uiAggregator = std::make_unique<Common::UIAggregator>(_messageBrocker, _messageBrocker, *uiRoot, *_resourcesManager, *layers);

    _storePage = _settings.Services.StorePage();
    // The check comes before RegisterWindows, which dereferences the store page.
    if (!IsMade(_storePage != nullptr, "store page")) {
        return false;
    }
    RegisterWindows();
    // Escape presses reach the window manager only through this subscription, which the destructor
    // ends before the manager goes.
    _serviceEvents += _application->GetGameObject().AddComponent<Tessera::UI::EscapeEventsManager>().EscapeClick.Subscribe(
        [this] { _uiManager->OnEscapeClick(); });
    _application->GetGameObject().AddComponent<Tessera::UI::WindowButtonsMirror>(_runtime.Announcer, *_localeService);
    return true;
}

void GameRoot::StartStates() {
    // The three are chained: the announcer takes a pointer to the vibration, and the play services
    // take one to the announcer. They are made in that order and have to outlive the state
    // machine, which the destructor frees early.
    _playVibration = std::make_unique<Tessera::Services::PlayVibration>(_runtime.Vibrator, *_gameSettings);
    _playAnnouncer = std::make_unique<Tessera::Services::PlayAnnouncer>(_runtime.Announcer, *_localeService, _playVibration.get());
    // Bundles what a play state needs. The daily challenge goes along as a pointer, and
    // GameDailyFsmObject checks it for null.
    _fsm = std::make_unique<GameFSM>(*_replayManager, *_resourcesManager, _messageBrocker, *_routineRunner, *_userProfile,
                                     *_preferencesStorage,
                                     PlaySessionServices{_runtime.Assets, _runtime.World, _runtime.Random, _tables, _settings.FixedSeed,
                                                         _playAnnouncer.get(), _gameSettings.get(), _dailyChallenge.get()});
}

void GameRoot::OpenStore() {
    // Purchasing is opened this late because the store's Initialized handler can write to the
    // profile, and LoadProfile has run by now.
    _inAppManager->InitializePurchasing();
    _serviceEvents += _messageBrocker.Receive<Tessera::Messages::PurchaseResultMessage>(
        [this](const Tessera::Messages::PurchaseResultMessage& message) { OnPurchased(message); });
}

bool GameRoot::StartReminders() {
    // Made in the last step because it takes the profile, the gameplay configuration and the ads
    // manager.
    _rateUsManager = _settings.Services.RateUsManager(_messageBrocker, *_userProfile, *_gamePlayConfig, *_adsManager);
    if (!IsMade(_rateUsManager != nullptr, "rate-us manager")) {
        return false;
    }
    _localNotifications = _settings.Services.LocalNotifications(_runtime);
    // StartRunning uses the notifications without a check, which holds because it refuses to run
    // until this last step has succeeded.
    return IsMade(_localNotifications != nullptr, "local notifications");
}

// Lists the wishes in order of preference and takes the first one that is supported: the language
// from the settings, then the player's saved choice, then those of the system. With no language in
// the settings, a saved one and two from the system, the list has three entries and the saved one
// leads.
std::string GameRoot::StartLanguage() const {
    // Kept in a local because the list holds only views of the text; a temporary would be gone
    // before FirstSupported reads them.
    const std::string chosen = _preferencesStorage->Language();
    std::vector<std::string_view> languages;
    for (const std::string_view asked : {std::string_view(_settings.Language), std::string_view(chosen)}) {
        if (!asked.empty()) {
            languages.push_back(asked);
        }
    }
    if (_settings.SystemLocale) {
        for (const std::string_view system : Engine::SystemLanguage::NamesOf(_settings.SystemLocale->PreferredLocales())) {
            languages.push_back(system);
        }
    }
    // Copied into a string, so the result does not depend on the views and locals that end here.
    return std::string(Tessera::Locale::LocaleService::FirstSupported(languages));
}

// Needs the aggregator and the store page, so it is called at the end of BuildUserInterface and
// not sooner.
void GameRoot::RegisterWindows() {
    // Only the windows that have been built are registered; requests for the
    // others are logged by the window manager and dropped.
    _uiManager->AddWindow(std::make_shared<Tessera::UI::UILoaderController>(*_uiAggregator));
    _uiManager->AddWindow(std::make_shared<Tessera::UI::UILobbyController>(*_uiAggregator));
    // The services are passed by position in a braced list, so their order has to match the
    // receiving type.
    Tessera::UI::RegisterGameWindows(
        *_uiManager, *_uiAggregator,
        {*_replayManager, *_adsManager, *_gameSettings, *_tutorialManager, *_userProfile, *_gamePlayConfig, _tables.Levels, *_storePage,
         *_localeService, *_preferencesStorage, _runtime.App.IsQuitOffered(), _dailyChallenge.get()});
}

void GameRoot::StartRunning() {
    using namespace Tessera;
    // Returns early before start-up has succeeded, and on a second call, which would otherwise
    // subscribe to each request twice and handle it twice.
    if (!_isInitialized || _isRunning) {
        return;
    }
    _isRunning = true;

    // The daily reminder, in place of any left from the last run.
    _localNotifications->CancelAllLocalNotification();
    // The old notifications are cancelled first, so repeated runs leave one reminder and do not
    // pile them up.
    _localNotifications->AddNotification(1, "Can you solve it?", "New Levels are waiting for you to start!", OneDaySeconds,
                                         Engine::Color::White(), "");

    // The banner.
    _adsManager->ShowBanner(true, "start");

    // No advertisements for a player who bought them away.
    const Common::IInventory& inventory = _userProfile->Inventory().Inventory();
    // Read from the loaded inventory, so the purchase is honoured without waiting for the store's
    // own answer.
    if (inventory.GetConsumableCount(NoAdsUid) != 0 || inventory.GetConsumableCount(NoAdsLegacyUid) != 0) {
        _adsManager->DisableAds();
    }

    // The music.
    _messageBrocker.Publish<Tessera::Messages::PlayAudioClipMessage>(
        Configs::AudioClipConfig::Load(_runtime.Assets, "Configs/Music/BackgroundMusicConfig"));

    // The application-wide requests.
    _runSubscriptions += _messageBrocker.Receive<Tessera::Messages::InsufficientResourcesMessage>(
        [this](const std::shared_ptr<Tessera::Messages::InsufficientResourcesMessage>& message) { OnInsufficientResources(message); });
    _runSubscriptions += _messageBrocker.Receive<Tessera::Messages::InterstitialMessage>(
        [this](const std::shared_ptr<Tessera::Messages::InterstitialMessage>& message) { OnInterstitial(message); });
    _runSubscriptions += _messageBrocker.Receive<Tessera::Messages::SystemStartTutotialClickMessage>(
        [this](const Tessera::Messages::SystemStartTutotialClickMessage&) { _tutorialManager->Replay(); });
    _runSubscriptions +=
        _messageBrocker.Receive<Tessera::Messages::PurchaseMessage>([this](const Tessera::Messages::PurchaseMessage&) { OnPurchase(); });
    _runSubscriptions += _messageBrocker.Receive<Tessera::Messages::CloseApplicationMessage>(
        [this](const Tessera::Messages::CloseApplicationMessage& message) { OnQuit(message.ExitCode()); });
    // Whoever holds a recording (the kept games, the command line, a shared run) opens it in the theatre this way.
    _runSubscriptions +=
        _messageBrocker.Receive<Tessera::Replay::OpenTheatreMessage>([this](const Tessera::Replay::OpenTheatreMessage& message) {
            // Replaces the current state whatever it is. The model also carries a main menu model
            // made from the same services as the one in OpenMainMenu.
            _fsm->SetState<TheatreFSMObject>(
                std::make_shared<TheatreModel>(message.Recording(), MainMenuModel(*_adsManager, *_saveProgress, *_tutorialManager)));
        });
}

void GameRoot::OpenMainMenu() {
    // Needs StartRunning first and works once; a second call returns without switching the state.
    if (!_isRunning || _isMenuOpened) {
        return;
    }
    // Set before the switch, so a call made while the state is being entered finds the menu
    // already opened.
    _isMenuOpened = true;
    _fsm->SetState<FSM::MainMenuFSMObject>(std::make_shared<FSM::MainMenuModel>(*_adsManager, *_saveProgress, *_tutorialManager));
}

void GameRoot::GrantNoAds() {
    // Writes fixed counts of 1 and adds nothing, so granting twice, by the store's start and by a
    // purchase, leaves the same inventory.
    _userProfile->Inventory().Inventory().UpdateConsumables({{NoAdsUid, 1}, {NoAdsLegacyUid, 1}});
    // The store can report while no ads manager is there; the inventory entry is written all the
    // same, and StartRunning reads it.
    if (Tessera::Ads::IAdsManager* ads = _adsManager.Get()) {
        ads->DisableAds();
    }
}

void GameRoot::OnPurchased(const Tessera::Messages::PurchaseResultMessage& message) {
    // A failed purchase changes nothing.
    if (message.Result()) {
        GrantNoAds();
    }
}

void GameRoot::OnPurchase() {
    if (Tessera::IInAppManager* store = _inAppManager.Get()) {
        // Only starts the purchase. Nothing is granted until a PurchaseResultMessage with a true
        // result reaches OnPurchased.
        store->BuyProductID(Tessera::IInAppManager::NoAds);
    }
}

void GameRoot::OnQuit(int exitCode) {
    _runtime.App.Quit(exitCode);
}

// Offers a reward video for the resource the player lacks and grants it only when the video
// succeeds. Without an ads manager the request ends here.
void GameRoot::OnInsufficientResources(const std::shared_ptr<Tessera::Messages::InsufficientResourcesMessage>& message) {
    Engine::Log::Info("REWARDED 0 ");
    Tessera::Ads::IAdsManager* ads = _adsManager.Get();
    if (!ads) {
        return;
    }
    // The message is captured by its shared pointer, which keeps the uid and the count alive until
    // the video ends.
    ads->ShowRewardVideo(
        [this, message](bool isSuccess) {
            if (!isSuccess) {
                return;
            }
            Common::IInventory& inventory = _userProfile->Inventory().Inventory();
            // The count is read when the video ends, not when it was asked for, so changes made in
            // between are kept. The new total is written: with 2 held and 3 granted it is 5.
            inventory.UpdateConsumables({{message->Uid(), inventory.GetConsumableCount(message->Uid()) + message->Count()}});
        },
        message->Placement());
}

void GameRoot::OnInterstitial(const std::shared_ptr<Tessera::Messages::InterstitialMessage>& message) {
    if (Tessera::Ads::IAdsManager* ads = _adsManager.Get()) {
        // The sender's own callback is handed on, so whoever asked for the interstitial decides
        // what follows it.
        ads->ShowInterstitial(message->CallBack(), message->Placement());
    }
}

}  // namespace FSM
