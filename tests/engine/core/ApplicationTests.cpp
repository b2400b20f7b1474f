#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

// A start that cannot go on stops the game with a failing exit code and says
// why on the log; an ordinary quit after it does not turn it into a success.
TEST(ApplicationTests, AFailureToStartQuitsWithCodeOneAndSaysWhy) {
    Engine::LogCapture capture;
    Engine::Application application;

    application.FailToStart("Configs/GamePlayConfig is missing or broken");
    application.Quit(0);

    EXPECT_TRUE(application.IsQuitRequested());
    EXPECT_EQ(application.ExitCode(), 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "The game cannot start: Configs/GamePlayConfig is missing or broken"));
}
