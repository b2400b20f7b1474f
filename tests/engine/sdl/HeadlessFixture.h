#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Presentation.h"
#include "engine/sdl/SdlPlatform.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace EngineTests {

// A headless presentation over SDL's dummy video driver: the software
// renderer drawing into an off-screen surface, a scene, a frame driver with a
// manual clock, and helpers to read the pixels back.
class HeadlessFixture : public ::testing::Test {
protected:
    explicit HeadlessFixture(int width = 200, int height = 200) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        started = platform.Start({.IsHeadless = true, .Width = width, .Height = height});
        presentation.emplace(platform, *scene, frames, resources);
    }

    void SetUp() override { ASSERT_TRUE(started) << SDL_GetError(); }

    // A camera at the origin looking at the world: 20 pixels per unit on a 200 px tall screen.
    Engine::Camera& AddCamera(float orthographicSize = 5.0F) {
        auto& object = scene->CreateGameObject("Main Camera");
        object.GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(orthographicSize);
        camera.SetBackgroundColor(Engine::Color::Black());
        return camera;
    }

    // One frame as the game runs it: input delivered, then update and drawing.
    void Frame(double seconds = 1.0 / 60.0) {
        presentation->BeginFrame();
        frames.Step(seconds);
    }

    Engine::PixelImage Pixels() {
        Engine::PixelImage pixels;
        EXPECT_TRUE(platform.Backend().ReadPixels(pixels));
        return pixels;
    }

    // The pixel at (x, y) counted from the top left, as 0xRRGGBB.
    std::uint32_t Rgb(int x, int y) { return Pixels().At(x, y) & 0xFFFFFFU; }

    // An SVG of a plain rectangle filling its whole 100 × 100 picture.
    std::shared_ptr<Engine::Sprite> Solid(const std::string& color, int width = 100, int height = 100) {
        return Engine::Sprite::FromSvg(
            "solid",
            fmt::format(
                "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}'><rect width='{0}' height='{1}' fill='{2}'/></svg>", width,
                height, color),
            platform.Decoder());
    }

    Tessera::Tests::TempFolder folder;
    Engine::Resources resources{folder.Path()};
    Engine::SdlPlatform platform;
    bool started = false;
    Engine::Application app;
    Engine::ManualClock clock;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>(app);
    Engine::FrameDriver frames{*scene, clock};
    std::optional<Engine::Presentation> presentation;
};

// Channels within a tolerance: software blending rounds.
inline bool Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 6) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace EngineTests
