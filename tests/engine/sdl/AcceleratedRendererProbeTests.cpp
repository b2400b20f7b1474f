#include "engine/sdl/AcceleratedRendererProbe.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

#if defined(__linux__) && !defined(__ANDROID__)
TEST(AcceleratedRendererProbe, TheChildAnswersEvenWhereNoGpuRendererCanBeMade) {
    // SDL's dummy video driver (the tests' environment) has no GPU renderer: the child says so,
    // and this process never started SDL for it.
    ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "dummy");
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U);
    Engine::AcceleratedRendererProbe probe;
    const auto answer = probe.Wait();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Name, "");
    EXPECT_EQ(answer->GlRenderer, "");
}
#endif

}  // namespace
