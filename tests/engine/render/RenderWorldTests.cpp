#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>

namespace {

// A scene made where an ended one lived (as one test's scene after another's)
// must not draw through the ended scene's world: the world is kept by the
// scene, not by its address.
TEST(RenderWorldOfScene, ANewSceneAtAnEndedScenesAddressHasNoWorld) {
    Engine::Application app;
    Engine::Screen screen{200, 100};
    alignas(Engine::Scene) std::byte storage[sizeof(Engine::Scene)];
    auto* ended = new (storage) Engine::Scene(app);
    Engine::RenderWorld outliving(*ended, screen);
    ASSERT_EQ(Engine::RenderWorld::Of(*ended), &outliving);
    ended->~Scene();

    auto* fresh = new (storage) Engine::Scene(app);
    EXPECT_EQ(Engine::RenderWorld::Of(*fresh), nullptr);
    fresh->~Scene();
}

}  // namespace
