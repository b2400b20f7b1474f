#pragma once

#include "common/windows/UIManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RandomGenerator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/sdl/Presentation.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Bootstrapper.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameRoot.h"
#include "game/flow/GameServices.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tessera::Tests {

// A rectangle in screen pixels, from the bottom left.
struct PixelBox {
    float Left, Bottom, Right, Top;
};

// The whole game booted headless on a screen of a chosen shape, optionally
// with a simulated notch, for the windows: find their objects by name, click
// them with pointer events where they are drawn, press the back key, read
// the pixels and keep a picture.
class GameWindowsWorld {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    GameWindowsWorld(int width, int height, bool isNotchSimulated = false) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        _isStarted = _platform.Start({.IsHeadless = true, .Width = width, .Height = height, .IsNotchSimulated = isNotchSimulated});
        _presentation.emplace(_platform, *_scene, _frames, _resources);
    }
    ~GameWindowsWorld() {
        if (Engine::GameObject* root = _bootstrapObject.Get()) {
            _scene->Destroy(*root);
            _scene->EndFrame();
        }
        _scene.reset();
        _presentation.reset();
    }
    GameWindowsWorld(const GameWindowsWorld&) = delete;
    GameWindowsWorld& operator=(const GameWindowsWorld&) = delete;

    bool IsStarted() const { return _isStarted; }

    // Starts the game as a plain start does: it opens on the main menu.
    void Boot(Ads::AdsNetworkChoice ads = Ads::AdsNetworkChoice::House) {
        FSM::Bootstrapper::Options options;
        options.Root.Services = FSM::DefaultGameServices(ads);
        options.Root.Sprites = &_presentation->Sprites();
        options.Root.FixedSeed = 7;
        auto& object = _scene->CreateGameObject("Bootstrapper");
        _bootstrapper = &object.AddComponent<FSM::Bootstrapper>(_runtime, options);
        _bootstrapObject = object.GetHandle();
        Frames(2);
    }

    void Frame() {
        _presentation->BeginFrame();
        _frames.Step(FrameSeconds);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FrameSeconds + 0.5)); }

    FSM::GameRoot& Root() const { return *_bootstrapper->Root(); }
    Engine::MessageBus& Bus() const { return Root().MessageBroker(); }
    Common::UIManager& Windows() const { return Root().UIManager(); }
    bool IsOpen(const Common::WindowType& type) const { return Windows().GetActiveWindow(type) != nullptr; }
    Engine::Scene& World() { return *_scene; }
    Engine::Application& App() { return _application; }
    Engine::IPreferences& Preferences() { return _preferences; }
    Engine::Screen& GetScreen() { return _platform.GetScreen(); }
    Engine::Input& Input() { return _platform.GetInput(); }

    // The first active object of that name, searched depth first from the scene's roots.
    Engine::GameObject* Find(const std::string& name) const {
        for (std::size_t i = 0; i < _scene->RootCount(); ++i) {
            if (Engine::GameObject* found = FindBelow(_scene->Root(i), name)) {
                return found;
            }
        }
        return nullptr;
    }
    Engine::GameObject& Get(const std::string& name) const {
        Engine::GameObject* found = Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Screen pixels (bottom left, y up) of a world point, and of an interface object's centre.
    Engine::Vector2 ToScreen(Engine::Vector3 world) const {
        const Engine::Camera* camera = Engine::Camera::Main(*_scene);
        return camera ? camera->WorldToScreenPoint(world).XY() : Engine::Vector2{};
    }
    Engine::Vector2 ScreenCentre(const Engine::GameObject& object) const { return ToScreen(object.GetTransform().Position()); }
    float PixelsPerUnit() {
        const Engine::Camera* camera = Engine::Camera::Main(*_scene);
        return camera ? static_cast<float>(_platform.GetScreen().Height()) / (2.0F * camera->OrthographicSize()) : 0.0F;
    }
    // Where an interface object is drawn.
    PixelBox Box(const Engine::GameObject& object) {
        const Engine::Vector2 centre = ScreenCentre(object);
        const Engine::Vector2 size = object.GetComponent<Engine::RectTransform>()->Size();
        const float scale = Engine::RenderWorld::WorldMatrix(object).A * PixelsPerUnit();
        return {centre.X - size.X * scale / 2.0F, centre.Y - size.Y * scale / 2.0F, centre.X + size.X * scale / 2.0F,
                centre.Y + size.Y * scale / 2.0F};
    }
    static void ExpectInside(const PixelBox& box, const Engine::Rect& area, const std::string& what) {
        EXPECT_GE(box.Left, area.X - 1.0F) << what;
        EXPECT_GE(box.Bottom, area.Y - 1.0F) << what;
        EXPECT_LE(box.Right, area.X + area.Width + 1.0F) << what;
        EXPECT_LE(box.Top, area.Y + area.Height + 1.0F) << what;
    }
    // Each named object is drawn inside the screen's safe area.
    void ExpectInSafeArea(std::initializer_list<const char*> names, const std::string& what) {
        const Engine::Rect safe = GetScreen().SafeArea();
        for (const char* name : names) {
            if (const Engine::GameObject* found = Find(name)) {
                ExpectInside(Box(*found), safe, what + ": " + name);
            } else {
                ADD_FAILURE() << what << ": " << name << " is not shown";
            }
        }
    }

    void Click(Engine::Vector2 at) {
        Input().PushPointerDown(at);
        Frame();
        Input().PushPointerUp(at);
        Frame();
    }
    void Click(const std::string& name) { Click(ScreenCentre(Get(name))); }
    void PressBack() {
        Input().PushKeyDown(Engine::KeyCode::Escape);
        Frame();
        Input().PushKeyUp(Engine::KeyCode::Escape);
        Frame();
    }
    // Press at the first world point, move through the others (each leg over
    // some frames), release at the last.
    void Drag(const std::vector<Engine::Vector3>& path, int stepsPerLeg = 10) {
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
    void Drag(Engine::Vector3 from, Engine::Vector3 to, int steps = 10) { Drag({from, to}, steps); }

    // The drawn screen, rows from the top.
    Engine::PixelImage Pixels() {
        Engine::PixelImage pixels;
        EXPECT_TRUE(_platform.Backend().ReadPixels(pixels));
        return pixels;
    }
    // Keeps a picture for a person to look at: in TESSERA_SCREENSHOT_DIR when set, else in the test's folder.
    void Screenshot(const std::string& name) {
        std::filesystem::path folder = _folder.Path() / "screenshots";
        if (const char* chosen = std::getenv("TESSERA_SCREENSHOT_DIR"); chosen && *chosen) {
            folder = chosen;
        }
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / name;
        EXPECT_TRUE(_presentation->SaveScreenshot(file)) << file;
        std::cout << "screenshot: " << file.string() << "\n";
    }

private:
    static Engine::GameObject* FindBelow(Engine::GameObject& object, const std::string& name) {
        if (!object.IsActiveSelf() || object.IsDestroyed()) {
            return nullptr;
        }
        if (object.Name() == name) {
            return &object;
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            if (Engine::GameObject* found = FindBelow(object.Child(i), name)) {
                return found;
            }
        }
        return nullptr;
    }

    TempFolder _folder;
    Engine::SdlPlatform _platform;
    bool _isStarted = false;
    Engine::Application _application{"test"};
    Engine::Resources _resources{AssetsFolder()};
    Engine::TemplateRegistry _templates;
    Engine::DataFolder _data{_folder.Path()};
    Engine::FilePreferences _preferences{_data};
    Engine::RandomGenerator _random{1};
    Engine::ManualClock _clock;
    Engine::TweenManager _tweens;  // before the scene: tweens may point into it until it is gone
    std::unique_ptr<Engine::Scene> _scene = std::make_unique<Engine::Scene>(_application);
    Engine::FrameDriver _frames{*_scene, _clock};
    std::optional<Engine::Presentation> _presentation;
    Engine::Runtime _runtime{_application, *_scene, _frames, _resources, _templates, _data, _preferences, _random, _tweens, true};
    Engine::Handle<Engine::GameObject> _bootstrapObject;
    FSM::Bootstrapper* _bootstrapper = nullptr;
};

}  // namespace Tessera::Tests
