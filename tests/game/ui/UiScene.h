#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Host.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tessera::Tests {

// A headless screen (SDL's dummy driver, software renderer) with a main
// camera, tweens and a canvas at the game's design resolution, for the
// interface widgets. Time and the pointer are stepped and pushed by hand.
class UiScene : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = Engine::Host::DefaultFrameSeconds;

    explicit UiScene(int width = 375, int height = 667)
        : host({.Platform = {.IsHeadless = true, .Width = width, .Height = height}, .Assets = "."}) {
        if (!host.IsStarted()) {
            return;
        }
        scene->CreateGameObject("Tweens").AddComponent<Engine::TweenRunner>(tweens);
        Engine::GameObject& cameraObject = scene->CreateGameObject("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetMain(true);
        canvas = &scene->CreateGameObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
    }

    void SetUp() override { ASSERT_TRUE(host.IsStarted()); }

    void Frame(double seconds = FrameSeconds) { host.Step(seconds); }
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
    Engine::Vector2 ScreenPoint(Engine::Vector2 fraction) {
        const Engine::Screen& screen = host.GetScreen();
        return {fraction.X * static_cast<float>(screen.Width()), fraction.Y * static_cast<float>(screen.Height())};
    }

    std::shared_ptr<Engine::Sprite> Solid(const std::string& name, const std::string& color) {
        return Engine::Sprite::FromSvg(
            name,
            fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><rect width='64' height='64' fill='{}'/></svg>",
                        color),
            host.GetPlatform().Decoder());
    }

    Engine::Input& Pointer() { return host.GetInput(); }
    Engine::Screen& GetScreen() { return host.GetScreen(); }

    Engine::Host host;
    // The parts of the host the interface tests reach for.
    Engine::Scene* const scene = &host.GetScene();
    Engine::TweenManager& tweens = host.GetTweens();
    Engine::Camera* camera = nullptr;
    Engine::GameObject* canvas = nullptr;
};

}  // namespace Tessera::Tests
