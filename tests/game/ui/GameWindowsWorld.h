#pragma once

#include "common/windows/UIManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Host.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Bootstrapper.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameRoot.h"
#include "game/flow/GameServices.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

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

    GameWindowsWorld(int width, int height, bool isNotchSimulated = false)
        : _host({.Platform = {.IsHeadless = true, .Width = width, .Height = height, .IsNotchSimulated = isNotchSimulated},
                 .Assets = AssetsFolder(),
                 .Seed = 1,
                 .Version = "test",
                 .Data = _folder.Path()}) {}
    ~GameWindowsWorld() {
        // The game first, while every object it made is still there.
        if (Engine::GameObject* root = _bootstrapObject.Get()) {
            World().Destroy(*root);
            World().EndFrame();
        }
    }
    GameWindowsWorld(const GameWindowsWorld&) = delete;
    GameWindowsWorld& operator=(const GameWindowsWorld&) = delete;

    bool IsStarted() const { return _host.IsStarted(); }

    // Starts the game as a plain start does: it opens on the main menu.
    void Boot(Ads::AdsNetworkChoice ads = Ads::AdsNetworkChoice::House) {
        FSM::Bootstrapper::Options options;
        options.Root.Services = FSM::DefaultGameServices(ads);
        options.Root.Sprites = &_host.GetPresentation().Sprites();
        options.Root.FixedSeed = 7;
        auto& object = World().CreateGameObject("Bootstrapper");
        _bootstrapper = &object.AddComponent<FSM::Bootstrapper>(*_host.GetRuntime(), options);
        _bootstrapObject = object.GetHandle();
        Frames(2);
    }

    void Frame() { _host.Step(FrameSeconds); }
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
    Engine::Scene& World() { return _host.GetScene(); }
    Engine::Application& App() { return _host.GetApplication(); }
    Engine::IPreferences& Preferences() { return *_host.GetPreferences(); }
    Engine::Screen& GetScreen() { return _host.GetScreen(); }
    Engine::Input& Input() { return _host.GetInput(); }

    // The first active object of that name, searched depth first from the scene's roots.
    Engine::GameObject* Find(const std::string& name) const {
        for (std::size_t i = 0; i < _scene.RootCount(); ++i) {
            if (Engine::GameObject* found = FindBelow(_scene.Root(i), name)) {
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
        const Engine::Camera* camera = Engine::Camera::Main(_scene);
        return camera ? camera->WorldToScreenPoint(world).XY() : Engine::Vector2{};
    }
    Engine::Vector2 ScreenCentre(const Engine::GameObject& object) const { return ToScreen(object.GetTransform().Position()); }
    float PixelsPerUnit() {
        const Engine::Camera* camera = Engine::Camera::Main(_scene);
        return camera ? static_cast<float>(_screen.Height()) / (2.0F * camera->OrthographicSize()) : 0.0F;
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
        EXPECT_TRUE(_host.GetPlatform().Backend().ReadPixels(pixels));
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
        EXPECT_TRUE(_host.GetPresentation().SaveScreenshot(file)) << file;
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
    Engine::Host _host;
    // For the lookups, which change nothing.
    Engine::Scene& _scene = _host.GetScene();
    const Engine::Screen& _screen = _host.GetScreen();
    Engine::Handle<Engine::GameObject> _bootstrapObject;
    FSM::Bootstrapper* _bootstrapper = nullptr;
};

}  // namespace Tessera::Tests
