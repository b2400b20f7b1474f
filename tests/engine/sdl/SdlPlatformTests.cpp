#include "engine/sdl/SdlPlatform.h"

#include "engine/core/LogCapture.h"
#include "engine/sdl/RendererMemory.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::RendererMemory;
using Engine::SdlPlatform;

// A window on SDL's dummy video driver (the tests' environment), which has no GPU renderer, with
// the automatic renderer choice and a data folder to remember it in.
class WindowedStart : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_STREQ(SDL_GetHint(SDL_HINT_VIDEODRIVER), "dummy"); }

    // The renderer line of a start.
    std::string Start() {
        Engine::LogCapture log;
        SdlPlatform platform;
        EXPECT_TRUE(platform.Start({.IsHeadless = false, .Width = 90, .Height = 160}, &folder));
        for (const auto& line : log.Lines()) {
            if (line.Text.rfind("Renderer: ", 0) == 0) {
                return line.Text;
            }
        }
        return "no renderer line";
    }

    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder{temp.Path()};
    RendererMemory memory{folder};
    const std::string display = RendererMemory::CurrentDisplay();
};

TEST_F(WindowedStart, TheFirstStartOnADisplayRemembersWhatTheProbeSaw) {
    EXPECT_EQ(Start(), "Renderer: software, since no GPU renderer could be made");
    const auto answer = memory.Recall(display);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Name, "");
    EXPECT_EQ(answer->GlRenderer, "");
    EXPECT_EQ(Start(), "Renderer: software, since no GPU renderer could be made (as found on an earlier start on this display)");
}

TEST_F(WindowedStart, ALaterStartTakesTheRememberedAnswerWithoutLookingAgain) {
    // A child looking now would see no GPU renderer at all on the dummy driver.
    ASSERT_TRUE(memory.Remember(display, {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)"}));
    EXPECT_EQ(Start(),
              "Renderer: software, since the GPU renderer (opengl on llvmpipe (LLVM 15.0.6, 256 bits)) is a software rasterizer (as "
              "found on an earlier start on this display)");
    EXPECT_EQ(memory.Recall(display)->GlRenderer, "llvmpipe (LLVM 15.0.6, 256 bits)");
}

TEST_F(WindowedStart, ARememberedGpuThatIsGoneIsForgottenForTheNextStart) {
    ASSERT_TRUE(memory.Remember(display, {"opengl", "AMD Radeon RX 6600"}));
    EXPECT_EQ(Start(), "Renderer: software, since no GPU renderer could be made");
    const auto answer = memory.Recall(display);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Name, "");
}

TEST_F(WindowedStart, AnotherDisplaysAnswerIsNotTaken) {
    ASSERT_TRUE(memory.Remember(display + " elsewhere", {"opengl", "llvmpipe"}));
    EXPECT_EQ(Start(), "Renderer: software, since no GPU renderer could be made");
}

}  // namespace
