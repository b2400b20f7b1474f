/*
 * Tests how the platform layer turns SDL's events into application state and game keys, how the
 * clipboard behaves, and which renderer a windowed start settles on. The event tests push made-up
 * SDL events and run a frame of the headless host to have them handled. The start tests open a
 * platform on the dummy video driver and read its choice from the log, while a RendererMemory over
 * the same data folder plants or inspects the remembered answer.
 */
#include "engine/sdl/SdlPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/sdl/RendererMemory.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/storage/DataFolder.h"
#include "tests/engine/sdl/HeadlessFixture.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct SdlPlatformEvents : EngineTests::HeadlessFixture {
    // Queues one window event and runs the frame that handles it. A failed ASSERT leaves only
    // Push, so the frame is not run but the calling test goes on.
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
        // Declared after heard and so destroyed before it, as the callback holds a reference to
        // that vector.
        const Engine::Subscription listening = application.Paused.Subscribe([&heard](bool paused) { heard.push_back(paused); });
        Push(test.Away);
        EXPECT_TRUE(application.IsPaused()) << test.Name;
        Push(test.Back);
        EXPECT_FALSE(application.IsPaused()) << test.Name;
        // Exactly one notice each way: a repeated pause or resume would make the list longer and
        // fail.
        EXPECT_EQ(heard, (std::vector<bool>{true, false})) << test.Name;
    }
}

// The keys and a controller's buttons arrive as the game's keys: a player
// without a pointer plays with either, and the game reads one set of actions.
TEST_F(SdlPlatformEvents, KeysAndControllerButtonsArriveAsTheGamesKeys) {
    struct Case {
        const char* Name;
        Uint32 Down;
        Uint32 Up;
        int Code;  // an SDL key or controller button
        Engine::KeyCode Key;
        Uint16 Modifiers = KMOD_NONE;
    };
    const Case cases[] = {
        {"W", SDL_KEYDOWN, SDL_KEYUP, SDLK_w, Engine::KeyCode::Up},
        {"A", SDL_KEYDOWN, SDL_KEYUP, SDLK_a, Engine::KeyCode::Left},
        {"S", SDL_KEYDOWN, SDL_KEYUP, SDLK_s, Engine::KeyCode::Down},
        {"D", SDL_KEYDOWN, SDL_KEYUP, SDLK_d, Engine::KeyCode::Right},
        {"F", SDL_KEYDOWN, SDL_KEYUP, SDLK_f, Engine::KeyCode::F},
        {"C", SDL_KEYDOWN, SDL_KEYUP, SDLK_c, Engine::KeyCode::C},
        {"R", SDL_KEYDOWN, SDL_KEYUP, SDLK_r, Engine::KeyCode::R},
        {"Ctrl+V pastes", SDL_KEYDOWN, SDL_KEYUP, SDLK_v, Engine::KeyCode::Paste, KMOD_LCTRL},
        {"the paste key", SDL_KEYDOWN, SDL_KEYUP, SDLK_PASTE, Engine::KeyCode::Paste},
        {"d-pad up", SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP, Engine::KeyCode::Up},
        {"d-pad down", SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, Engine::KeyCode::Down},
        {"d-pad left", SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT, Engine::KeyCode::Left},
        {"d-pad right", SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Engine::KeyCode::Right},
        {"A takes and drops", SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A, Engine::KeyCode::Return},
        {"B goes back", SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B, Engine::KeyCode::Escape},
        {"left shoulder", SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Engine::KeyCode::F},
        {"right shoulder", SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Engine::KeyCode::C},
    };
    // SDL_Event is a union, so the type decides which member is filled: key for keyboard events,
    // cbutton for the controller. Success is returned so that the ASSERT stands in the test itself
    // and can end it.
    const auto push = [](Uint32 type, int code, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
            event.key.keysym.sym = code;
            event.key.keysym.mod = modifiers;
        } else {
            event.cbutton.button = static_cast<Uint8>(code);
        }
        return SDL_PushEvent(&event) == 1;
    };
    Engine::Input& input = host.GetInput();
    for (const Case& test : cases) {
        ASSERT_TRUE(push(test.Down, test.Code, test.Modifiers)) << test.Name;
        host.RunFrame();
        EXPECT_TRUE(input.GetKeyDown(test.Key)) << test.Name;
        // Expected for controller buttons as well: they count as keyboard use here.
        EXPECT_TRUE(input.IsKeyboardInUse()) << test.Name;
        // The release also readies the key for later cases, since several share one: W and d-pad
        // up both arrive as Up.
        ASSERT_TRUE(push(test.Up, test.Code, test.Modifiers)) << test.Name;
        host.RunFrame();
        EXPECT_TRUE(input.GetKeyUp(test.Key)) << test.Name;
    }
    // V alone is no paste.
    ASSERT_TRUE(push(SDL_KEYDOWN, SDLK_v));
    host.RunFrame();
    EXPECT_FALSE(input.GetKeyDown(Engine::KeyCode::Paste));
    ASSERT_TRUE(push(SDL_KEYUP, SDLK_v));
    host.RunFrame();
}

// What is copied can be pasted back; an emptied clipboard holds no text.
TEST_F(SdlPlatformEvents, TheClipboardGivesBackWhatWasCopied) {
    // Made without the platform: it works on SDL's own clipboard, which is why the fixture's host
    // has to be running.
    Engine::SdlClipboard clipboard;
    // The last text has characters of several bytes in UTF-8, which must come back unchanged.
    for (const std::string text : {"AY2IpSS0uYXfNS8lJLS5", "https://example.org/index.html#run=AY2I", "Lauf öffnen 日本語"}) {
        EXPECT_TRUE(clipboard.SetText(text));
        EXPECT_EQ(clipboard.Text(), text);
    }
    clipboard.SetText("");
    EXPECT_EQ(clipboard.Text(), std::nullopt);
}

using Engine::RendererMemory;
using Engine::SdlPlatform;

// A window on SDL's dummy video driver (the tests' environment), which has no GPU renderer, with
// the automatic renderer choice and a data folder to remember it in.
class WindowedStart : public ::testing::Test {
protected:
    // These tests count on a driver without a GPU renderer. On any other, the expected lines would
    // depend on the machine, so the ASSERT stops the test before its body runs.
    void SetUp() override { ASSERT_STREQ(SDL_GetHint(SDL_HINT_VIDEODRIVER), "dummy"); }

    // The renderer line of a start.
    std::string Start() {
        // The capture begins before the platform exists, so the line logged during Start is not
        // missed. The platform is local and gone on return, which makes each call a start of its
        // own.
        Engine::LogCapture log;
        SdlPlatform platform;
        // An EXPECT, since googletest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(platform.Start({.IsHeadless = false, .Width = 90, .Height = 160}, &folder));
        for (const auto& line : log.Lines()) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // tests for a prefix.
            if (line.Text.rfind("Renderer: ", 0) == 0) {
                return line.Text;
            }
        }
        return "no renderer line";
    }

    // Built in this order, each from the one before. The memory reads the same folder that Start
    // hands to the platform, so tests can see what a start stored.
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
    // The second start finds the stored answer, and the ending in brackets is what shows it did
    // not probe again.
    EXPECT_EQ(Start(), "Renderer: software, since no GPU renderer could be made (as found on an earlier start on this display)");
}

TEST_F(WindowedStart, ALaterStartTakesTheRememberedAnswerWithoutLookingAgain) {
    // A child looking now would see no GPU renderer at all on the dummy driver.
    ASSERT_TRUE(memory.Remember(display, {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)"}));
    // The dummy driver offers no opengl on llvmpipe, so a line naming it can only come from the
    // planted answer.
    EXPECT_EQ(Start(),
              "Renderer: software, since the GPU renderer (opengl on llvmpipe (LLVM 15.0.6, 256 bits)) is a software rasterizer (as "
              "found on an earlier start on this display)");
    EXPECT_EQ(memory.Recall(display)->GlRenderer, "llvmpipe (LLVM 15.0.6, 256 bits)");
}

TEST_F(WindowedStart, ARememberedGpuThatIsGoneIsForgottenForTheNextStart) {
    ASSERT_TRUE(memory.Remember(display, {"opengl", "AMD Radeon RX 6600"}));
    // The planted name is a real GPU, so the start tries to use it and fails. The line has no
    // "earlier start" ending, because this was found out just now.
    EXPECT_EQ(Start(), "Renderer: software, since no GPU renderer could be made");
    const auto answer = memory.Recall(display);
    ASSERT_TRUE(answer);
    // The planted "opengl" has been replaced, so the next start will not try that GPU again.
    EXPECT_EQ(answer->Name, "");
}

TEST_F(WindowedStart, AnotherDisplaysAnswerIsNotTaken) {
    // The key begins with this display's string and goes on, so the test also shows that keys are
    // matched whole and not by their beginning.
    ASSERT_TRUE(memory.Remember(display + " elsewhere", {"opengl", "llvmpipe"}));
    EXPECT_EQ(Start(), "Renderer: software, since no GPU renderer could be made");
}

}  // namespace
