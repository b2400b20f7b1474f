#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

TEST(LogTests, CaptureSeesEveryLevelAndListenersStopWhenDisposed) {
    Engine::LogCapture capture;
    Engine::Log::Info("plain info");
    Engine::Log::Warning("a warning");
    Engine::Log::Error("an error");
    Engine::Log::Exception("boom");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "a warning"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Exception, "boom"));
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Error, "boom"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Info), 1U);

    int heard = 0;
    auto listener = Engine::Log::Listen([&](Engine::LogLevel level, std::string_view) { heard += level == Engine::LogLevel::Exception; });
    Engine::Log::Exception("first");
    listener.Dispose();
    Engine::Log::Exception("second");
    EXPECT_EQ(heard, 1);
}

TEST(LogTests, LevelNamesParse) {
    Engine::LogLevel level{};
    EXPECT_TRUE(Engine::TryParseLogLevel("WARNING", level));
    EXPECT_EQ(level, Engine::LogLevel::Warning);
    EXPECT_FALSE(Engine::TryParseLogLevel("verbose", level));
}
