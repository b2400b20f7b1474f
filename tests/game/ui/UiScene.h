#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Presentation.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Tessera::Tests {

// A headless screen (SDL's dummy driver, software renderer) with a main
// camera, tweens and a canvas at the game's design resolution, for the
// interface widgets. Time and the pointer are stepped and pushed by hand.
class UiScene : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    explicit UiScene(int width = 375, int height = 667) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        isStarted = platform.Start({.IsHeadless = true, .Width = width, .Height = height});
        if (!isStarted) {
            return;
        }
        presentation.emplace(platform, *scene, frames, resources);
        scene->CreateGameObject("Tweens").AddComponent<Engine::TweenRunner>(tweens);
        Engine::GameObject& cameraObject = scene->CreateGameObject("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetMain(true);
        canvas = &scene->CreateGameObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
    }

    ~UiScene() override { scene.reset(); }

    void SetUp() override { ASSERT_TRUE(isStarted) << SDL_GetError(); }

    void Frame(double seconds = FrameSeconds) {
        presentation->BeginFrame();
        frames.Step(seconds);
    }
    void Run(double seconds) {
        for (double left = seconds; left > 1e-9; left -= FrameSeconds) {
            Frame();
        }
    }

    // A user-interface object under parent (the canvas when none), centred on
    // the parent's point `at` (0..1 anchors), of the given size in canvas units.
    Engine::GameObject& Element(const std::string& name, Engine::Vector2 at, Engine::Vector2 size, Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object = scene->CreateGameObject(name, parent ? parent : canvas);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetAnchors(at, at);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition({});
        return object;
    }

    // Screen pixels of a point given as 0..1 of the screen.
    Engine::Vector2 ScreenPoint(Engine::Vector2 fraction) const {
        const Engine::Screen& screen = presentation->GetScreen();
        return {fraction.X * static_cast<float>(screen.Width()), fraction.Y * static_cast<float>(screen.Height())};
    }

    std::shared_ptr<Engine::Sprite> Solid(const std::string& name, const std::string& color) {
        return Engine::Sprite::FromSvg(
            name,
            fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><rect width='64' height='64' fill='{}'/></svg>",
                        color),
            platform.Decoder());
    }

    Engine::Input& Pointer() { return platform.GetInput(); }
    Engine::Screen& GetScreen() { return platform.GetScreen(); }

    Engine::SdlPlatform platform;
    bool isStarted = false;
    Engine::Resources resources{"."};
    Engine::Application app;
    Engine::ManualClock clock;
    Engine::TweenManager tweens;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>(app);
    Engine::FrameDriver frames{*scene, clock};
    std::optional<Engine::Presentation> presentation;
    Engine::Camera* camera = nullptr;
    Engine::GameObject* canvas = nullptr;
};

}  // namespace Tessera::Tests
