#pragma once

#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Host.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace EngineTests {

// The headless host over an empty resource folder: the software renderer
// drawing into an off-screen surface, a scene, a frame driver with a manual
// clock, and helpers to read the pixels back.
class HeadlessFixture : public ::testing::Test {
protected:
    explicit HeadlessFixture(int width = 200, int height = 200)
        : host({.Platform = {.IsHeadless = true, .Width = width, .Height = height}, .Assets = folder.Path()}) {}

    void SetUp() override { ASSERT_TRUE(host.IsStarted()); }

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
    void Frame(double seconds = Engine::Host::DefaultFrameSeconds) { host.Step(seconds); }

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
    Engine::Host host;
    // The parts of the host the engine tests reach for.
    Engine::SdlPlatform& platform = host.GetPlatform();
    Engine::Scene* const scene = &host.GetScene();
    Engine::FrameDriver& frames = host.GetFrameDriver();
    Engine::Presentation* const presentation = &host.GetPresentation();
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
