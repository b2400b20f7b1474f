/*
 * Tests the record of which GPU renderer was found on which display, kept as a JSON file in a data
 * folder. Remember stores an answer under a display string and Recall reads it back; a second
 * memory over the same folder shows that the file carries it. The limit on stored displays and
 * damaged files are covered too. The display string is built from environment variables, which the
 * last test sets and puts back.
 */
#include "engine/sdl/RendererMemory.h"

#include "engine/core/LogCapture.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Engine::AcceleratedRendererProbe;
using Engine::RendererMemory;

// The order of the members matters: the folder is built from temp's path, and the memory from the
// folder.
class RendererMemoryFixture : public ::testing::Test {
protected:
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder{temp.Path()};
    RendererMemory memory{folder};
};

TEST_F(RendererMemoryFixture, EachDisplayGetsBackWhatWasRememberedForIt) {
    EXPECT_FALSE(memory.Recall("driver= x11=:0 wayland="));
    ASSERT_TRUE(memory.Remember("driver= x11=:0 wayland=", {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)"}));
    ASSERT_TRUE(memory.Remember("driver= x11=:1 wayland=", {"", ""}));
    ASSERT_TRUE(memory.Remember("driver=wayland x11= wayland=wayland-0", {"opengles2", "Mesa Intel(R) UHD Graphics 620"}));
    // Again for the first: the newer answer replaces the older.
    ASSERT_TRUE(memory.Remember("driver= x11=:0 wayland=", {"opengl", "AMD Radeon RX 6600"}));

    const struct {
        const char* Display;
        const char* Name;
        const char* GlRenderer;
    } cases[] = {
        {"driver= x11=:0 wayland=", "opengl", "AMD Radeon RX 6600"},
        {"driver= x11=:1 wayland=", "", ""},
        {"driver=wayland x11= wayland=wayland-0", "opengles2", "Mesa Intel(R) UHD Graphics 620"},
    };
    // Read by a memory of its own: it is the file that remembers.
    const RendererMemory later(folder);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Display);
        const auto answer = later.Recall(expected.Display);
        // Tells a stored answer from none at all, and keeps the lines below from reading an empty
        // optional.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->Name, expected.Name);
        EXPECT_EQ(answer->GlRenderer, expected.GlRenderer);
    }
    EXPECT_FALSE(later.Recall("driver= x11=:2 wayland="));
    EXPECT_FALSE(later.Recall(""));
}

TEST_F(RendererMemoryFixture, OnlyTheDisplaysRememberedLastAreKept) {
    // The bound is inclusive, so one display more than the limit is stored. With a limit of 4,
    // say, the calls go 0, 1, 2, 3, 0, 4: the repeated 0 now counts as newer than 3, which leaves
    // 1 as the oldest and the one dropped.
    for (std::size_t display = 0; display <= RendererMemory::MostDisplays; ++display) {
        // The first is remembered again before the last: the second is then the oldest.
        if (display == RendererMemory::MostDisplays) {
            ASSERT_TRUE(memory.Remember("display 0", {"opengl", "again"}));
        }
        ASSERT_TRUE(memory.Remember("display " + std::to_string(display), {"opengl", "GPU"}));
    }
    EXPECT_FALSE(memory.Recall("display 1"));
    for (std::size_t display : {std::size_t{0}, std::size_t{2}, RendererMemory::MostDisplays}) {
        EXPECT_TRUE(memory.Recall("display " + std::to_string(display))) << display;
    }
}

TEST_F(RendererMemoryFixture, AFileThatCannotBeReadIsIgnoredWithOneLineAndWrittenAnew) {
    // The texts fail at different depths: JSON cut off midway, a wrong type at the top, another
    // version number, a wrong type for Displays, and wrong types inside an entry.
    const char* damaged[] = {
        "",
        "{\"Version\": 1, \"Displays\": {\"driver= x11=:0 wayland=\": {\"Renderer\": \"opengl\"",  // torn
        "[1, 2, 3]",
        "{\"Version\": 2, \"Displays\": {}}",
        "{\"Version\": 1, \"Displays\": []}",
        "{\"Version\": 1, \"Displays\": {\"driver= x11=:0 wayland=\": {\"Renderer\": 5, \"GlRenderer\": \"x\"}}}",
        "{\"Version\": 1, \"Displays\": {\"driver= x11=:0 wayland=\": \"opengl\"}}",
        "\xff\xfe\x00garbage",
    };
    // One memory object serves all rounds, and each round overwrites the good file the last one
    // left. Recall therefore has to read the file again and not answer from an earlier round.
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(folder.WriteText(RendererMemory::FileName, text));
        Engine::LogCapture log;
        EXPECT_FALSE(memory.Recall("driver= x11=:0 wayland="));
        ASSERT_EQ(log.Lines().size(), 1U);
        EXPECT_EQ(log.Lines()[0].Level, Engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].Text.find("renderer.json cannot be read"), std::string::npos);

        ASSERT_TRUE(memory.Remember("driver= x11=:0 wayland=", {"opengl", "llvmpipe"}));
        // Drops the lines logged so far, so the check for an empty log below covers only the
        // reading of the rewritten file.
        log.Clear();
        const auto answer = memory.Recall("driver= x11=:0 wayland=");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->GlRenderer, "llvmpipe");
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(RendererMemory, TheDisplayIsTheVideoDriverAskedForAndTheDisplaysOfTheEnvironment) {
    // The value is copied, since getenv's pointer may not outlast a later setenv. The optional
    // keeps an unset variable apart from one set to an empty text.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    };
    const auto driver = keep("SDL_VIDEODRIVER");
    const auto x11 = keep("DISPLAY");
    const auto wayland = keep("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", ":7", 1);
    unsetenv("WAYLAND_DISPLAY");
    // An EXPECT and not an ASSERT, so a mismatch still reaches the restore calls. The environment
    // belongs to the whole process, and stopping early would leave it changed.
    EXPECT_EQ(RendererMemory::CurrentDisplay(), "driver=x11 x11=:7 wayland=");
    unsetenv("SDL_VIDEODRIVER");
    setenv("WAYLAND_DISPLAY", "wayland-1", 1);
    EXPECT_EQ(RendererMemory::CurrentDisplay(), "driver= x11=:7 wayland=wayland-1");
    restore("SDL_VIDEODRIVER", driver);
    restore("DISPLAY", x11);
    restore("WAYLAND_DISPLAY", wayland);
}

}  // namespace
