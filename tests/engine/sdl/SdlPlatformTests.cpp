#include "engine/core/Application.h"
#include "tests/engine/sdl/HeadlessFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

struct SdlPlatformEvents : EngineTests::HeadlessFixture {
    void Push(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        host.RunFrame();
    }
};

// The window going out of the player's sight pauses the application, and
// its return resumes it, whichever way each happens.
TEST_F(SdlPlatformEvents, AWindowOutOfSightPausesTheApplicationAndItsReturnResumesIt) {
    struct Case {
        const char* Name;
        SDL_WindowEventID Away;
        SDL_WindowEventID Back;
    };
    const Case cases[] = {
        {"another window takes the focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
        {"hidden (a browser's hidden tab)", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
    };
    Engine::Application& application = host.GetApplication();
    for (const Case& test : cases) {
        std::vector<bool> heard;
        const Engine::Subscription listening = application.Paused.Subscribe([&heard](bool paused) { heard.push_back(paused); });
        Push(test.Away);
        EXPECT_TRUE(application.IsPaused()) << test.Name;
        Push(test.Back);
        EXPECT_FALSE(application.IsPaused()) << test.Name;
        EXPECT_EQ(heard, (std::vector<bool>{true, false})) << test.Name;
    }
}

}  // namespace
