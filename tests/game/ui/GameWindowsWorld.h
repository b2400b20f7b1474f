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
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Bootstrapper.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameRoot.h"
#include "game/flow/GameServices.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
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
class GameWindowsWorld final : public PlayWorld {
public:
    GameWindowsWorld(int width, int height, bool isNotchSimulated = false, const std::filesystem::path& assets = AssetsFolder())
        : PlayWorld({.IsHeadless = true, .Width = width, .Height = height, .IsNotchSimulated = isNotchSimulated}, assets) {}

    // Starts the game as a plain start does: it opens on the main menu, in
    // English unless a language is named.
    void Boot(Ads::AdsNetworkChoice ads = Ads::AdsNetworkChoice::House, std::string language = {}, bool isReplayRecorderOn = false) {
        FSM::Bootstrapper::Options options;
        options.Root.Services = FSM::DefaultGameServices(ads, isReplayRecorderOn);
        options.Root.FixedSeed = Seed;
        options.Root.Language = std::move(language);
        PlayWorld::Boot(std::move(options));
        Frame();
    }

    // The seed the boot gives the game; a test of one board chooses its own.
    std::int32_t Seed = 7;

    Common::UIManager& Windows() const { return Root().UIManager(); }
    bool IsOpen(const Common::WindowType& type) const { return Windows().GetActiveWindow(type) != nullptr; }

    // The first active object of that name, searched depth first from the scene's roots.
    Engine::GameObject* Find(const std::string& name) {
        for (std::size_t i = 0; i < World().RootCount(); ++i) {
            if (Engine::GameObject* found = FindBelow(World().Root(i), name)) {
                return found;
            }
        }
        return nullptr;
    }
    Engine::GameObject& Get(const std::string& name) {
        Engine::GameObject* found = Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Screen pixels (bottom left, y up) of an interface object's centre.
    Engine::Vector2 ScreenCentre(const Engine::GameObject& object) { return ToScreen(object.GetTransform().Position()); }
    float PixelsPerUnit() {
        const Engine::Camera* camera = Engine::Camera::Main(World());
        return camera ? static_cast<float>(GetScreen().Height()) / (2.0F * camera->OrthographicSize()) : 0.0F;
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

    // Every text shown is whole (at the size it is shown at, nothing cut or
    // broken) and drawn inside the safe area.
    void ExpectTextsWhole(const std::string& what) {
        const Engine::Rect safe = GetScreen().SafeArea();
        std::vector<Engine::Label*> labels;
        for (std::size_t i = 0; i < World().RootCount(); ++i) {
            World().Root(i).GetComponentsInChildren<Engine::Label>(labels);
        }
        for (const Engine::Label* label : labels) {
            if (!label->IsActiveAndEnabled()) {
                continue;
            }
            const auto layout = label->Measure();
            if (!layout) {
                continue;
            }
            const std::string name = what + ": " + label->GetGameObject().Name() + " \"" + label->Text() + "\"";
            EXPECT_TRUE(layout->Fits) << name << " at " << layout->FontSize;
            EXPECT_FALSE(layout->IsTruncated) << name;
            ExpectInside(Box(label->GetGameObject()), safe, name);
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
    // A game controller's button pressed and released, as SDL delivers it, a frame each.
    void PressControllerButton(SDL_GameControllerButton button) {
        for (const Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.cbutton.button = static_cast<Uint8>(button);
            ASSERT_EQ(SDL_PushEvent(&event), 1);
            Platform().PumpEvents(App());
            Frame();
        }
    }
    // The drawn screen, rows from the top.
    Engine::PixelImage Pixels() {
        Engine::PixelImage pixels;
        EXPECT_TRUE(Platform().Backend().ReadPixels(pixels));
        return pixels;
    }
    // Keeps a picture for a person to look at: in TESSERA_SCREENSHOT_DIR when set, else in the test's folder.
    void Screenshot(const std::string& name) {
        std::filesystem::path folder = DataPath() / "screenshots";
        if (const char* chosen = std::getenv("TESSERA_SCREENSHOT_DIR"); chosen && *chosen) {
            folder = chosen;
        }
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / name;
        EXPECT_TRUE(Presentation().SaveScreenshot(file)) << file;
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
};

}  // namespace Tessera::Tests
