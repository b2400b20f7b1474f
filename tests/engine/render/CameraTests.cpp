#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

// Without a presentation a camera sees a 450 × 800 screen.
TEST(CameraProjection, ScreenPointsMapToTheWorldTheCameraShows) {
    Engine::Application app;
    Engine::Scene scene(app);
    auto& object = scene.CreateGameObject("Main Camera");
    object.GetTransform().SetLocalPosition({2.0F, -1.0F, -10.0F});
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(8.0F);  // 16 units tall: 50 pixels per unit
    ASSERT_EQ(Engine::Camera::Main(scene), &camera);

    struct Case {
        Engine::Vector3 Screen, World;
    };
    const Case cases[] = {
        {{225.0F, 400.0F, 10.0F}, {2.0F, -1.0F, 0.0F}},  // the centre, 10 in front: the z = 0 plane
        {{0.0F, 0.0F, 0.3F}, {-2.5F, -9.0F, -9.7F}},     // bottom left at the near plane
        {{450.0F, 800.0F, 0.0F}, {6.5F, 7.0F, -10.0F}},  // top right
    };
    for (const Case& c : cases) {
        const Engine::Vector3 world = camera.ScreenToWorldPoint(c.Screen);
        EXPECT_FLOAT_EQ(world.X, c.World.X);
        EXPECT_FLOAT_EQ(world.Y, c.World.Y);
        EXPECT_FLOAT_EQ(world.Z, c.World.Z);
        const Engine::Vector3 back = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(back.X, c.Screen.X, 1e-3F);
        EXPECT_NEAR(back.Y, c.Screen.Y, 1e-3F);
    }
    camera.SetOrthographicSize(0.0F);
    camera.SetOrthographicSize(-3.0F);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 8.0F) << "a size that is not positive is refused";
}

}  // namespace
