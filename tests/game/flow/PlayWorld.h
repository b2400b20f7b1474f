#pragma once

#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/IInventory.h"
#include "engine/core/Application.h"
#include "engine/core/MessageBus.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Host.h"
#include "engine/storage/DataFolder.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/Bootstrapper.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameRoot.h"
#include "game/flow/GameServices.h"
#include "game/messages/PlayMessages.h"
#include "game/profile/IUserProfile.h"
#include "game/profile/PreferencesStorage.h"
#include "game/tutorial/ITutorialService.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tessera::Tests {

// The game as the executable runs it, headless: SDL's dummy video driver,
// the presentation (pictures, pointer delivery), the engine services over a
// temporary data folder and the shipped assets, and the Bootstrapper on the
// first object. Frames are stepped by hand at 1/60 s.
class PlayWorld {
public:
    static constexpr double FrameSeconds = Engine::Host::DefaultFrameSeconds;
    // The calendar time the game starts at (2027-01-15 08:00 UTC), so that every time stamp it writes is known.
    static constexpr double StartUnixSeconds = 1'800'000'000.0;

    // The default screen is the game's default window; a test of the windows
    // chooses a phone's shape and notch instead.
    // A test of tuning values chooses its own copy of the assets.
    explicit PlayWorld(Engine::SdlPlatform::Settings screen = {.IsHeadless = true, .Width = 450, .Height = 800},
                       const std::filesystem::path& assets = AssetsFolder())
        : _host({.Platform = screen,
                 .Assets = assets,
                 .Seed = 1,
                 .Version = "test",
                 .Data = _folder.Path(),
                 .StartUnixSeconds = StartUnixSeconds}) {}
    ~PlayWorld() {
        // The game first, while every object it made is still there.
        if (Engine::GameObject* root = _bootstrapObject.Get()) {
            World().Destroy(*root);
            World().EndFrame();
        }
    }
    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    bool IsStarted() const { return _host.IsStarted(); }

    // Adds the Bootstrapper; it starts the game on the first frame. Unless
    // the world plays a new player, the player finished the tutorial in an
    // earlier run, as most tests want: the menu shows the modes and games
    // have lines.
    void Boot(FSM::Bootstrapper::Options options = {}) {
        options.Root.Sprites = &Presentation().Sprites();
        if (!IsNewPlayer) {
            options.Root.Services.TutorialManager = [make = std::move(options.Root.Services.TutorialManager)](
                                                        const Engine::Runtime& runtime, const Configs::IGamePlayConfig& config,
                                                        Profile::IUserProfile& profile, Engine::MessageBus& bus,
                                                        Storages::PreferencesStorage& preferences) {
                profile.Inventory().Inventory().UpdateConsumables({{config.TutorialComplete()->Uid(), 1}});
                return make(runtime, config, profile, bus, preferences);
            };
        }
        auto& object = World().CreateGameObject("Bootstrapper");
        _bootstrapper = object.AddComponent<FSM::Bootstrapper>(*_host.GetRuntime(), std::move(options)).GetHandle<FSM::Bootstrapper>();
        _bootstrapObject = object.GetHandle();
        Frame();
    }

    // One frame as the executable runs it: input delivered, then the frame.
    void Frame(double seconds = FrameSeconds) { _host.Step(seconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FrameSeconds + 0.5)); }

    FSM::GameRoot& Root() const { return *_bootstrapper->Root(); }
    Engine::MessageBus& Bus() const { return Root().MessageBroker(); }
    Engine::Application& App() { return _host.GetApplication(); }
    Engine::Scene& World() { return _host.GetScene(); }
    Engine::Input& Input() { return _host.GetInput(); }
    Engine::Presentation& Presentation() { return _host.GetPresentation(); }
    const Engine::DataFolder& Data() { return *_host.GetData(); }
    const std::filesystem::path& DataPath() const { return _folder.Path(); }
    Engine::IPreferences& Preferences() { return *_host.GetPreferences(); }
    Engine::TemplateRegistry& Templates() { return _host.GetTemplates(); }
    Engine::Screen& GetScreen() { return _host.GetScreen(); }
    Engine::SdlPlatform& Platform() { return _host.GetPlatform(); }
    Engine::SdlAudioDevice& Audio() { return _host.GetAudio(); }
    const Engine::PlatformVibrator& Vibrator() { return _host.GetVibrator(); }

    // Screen pixels (bottom left, y up) of a world point.
    Engine::Vector2 ToScreen(Engine::Vector3 world) {
        const Engine::Camera* camera = Engine::Camera::Main(World());
        return camera ? camera->WorldToScreenPoint(world).XY() : Engine::Vector2{};
    }

    // A new game of the mode from the main menu, past the view-ready step.
    template <class T>
    T* StartNewGame(const GamePlay::IGameMode& mode) {
        Bus().Publish<Messages::StartGameMessage>(true, mode);
        Seconds(0.2);
        return Root().Fsm().CurrentStateAs<T>();
    }
    double Now() { return World().GetTime().TimeSinceStart(); }

    // Press at the first world point, move through the others (each leg over
    // some frames), release at the last.
    void Drag(const std::vector<Engine::Vector3>& path, int stepsPerLeg = 8) {
        if (path.empty()) {
            return;
        }
        Input().PushPointerDown(ToScreen(path.front()));
        Frame();
        for (std::size_t leg = 1; leg < path.size(); ++leg) {
            const Engine::Vector3 from = path[leg - 1];
            const Engine::Vector3 to = path[leg];
            for (int i = 1; i <= stepsPerLeg; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(stepsPerLeg);
                Input().PushPointerMove(ToScreen({from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t, 0.0F}));
                Frame();
            }
        }
        Input().PushPointerUp(ToScreen(path.back()));
        Frame();
    }
    void Drag(Engine::Vector3 from, Engine::Vector3 to, int steps = 8) { Drag({from, to}, steps); }

    // Boots with a fresh profile that has not seen the tutorial.
    bool IsNewPlayer = false;

private:
    TempFolder _folder;
    Engine::Host _host;
    Engine::Handle<Engine::GameObject> _bootstrapObject;
    Engine::Handle<FSM::Bootstrapper> _bootstrapper;
};

// Every message of the listed types, in publication order, kept whole.
class MessageRecorder {
public:
    explicit MessageRecorder(Engine::MessageBus& bus) : _bus(bus) {}

    template <class T>
    MessageRecorder& Record() {
        _subscriptions += _bus.Receive<T>([this](const std::shared_ptr<T>& message) { _messages.push_back(message); });
        return *this;
    }

    const std::vector<std::shared_ptr<Engine::IMessage>>& Messages() const { return _messages; }
    template <class T>
    std::vector<std::shared_ptr<T>> All() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& message : _messages) {
            if (auto typed = std::dynamic_pointer_cast<T>(message)) {
                found.push_back(typed);
            }
        }
        return found;
    }
    template <class T>
    std::shared_ptr<T> Last() const {
        auto all = All<T>();
        return all.empty() ? nullptr : all.back();
    }
    template <class T>
    std::size_t IndexOfFirst() const {
        for (std::size_t i = 0; i < _messages.size(); ++i) {
            if (std::dynamic_pointer_cast<T>(_messages[i])) {
                return i;
            }
        }
        return _messages.size();
    }
    void Clear() { _messages.clear(); }

private:
    Engine::MessageBus& _bus;
    Engine::CompositeSubscription _subscriptions;
    std::vector<std::shared_ptr<Engine::IMessage>> _messages;
};

}  // namespace Tessera::Tests
