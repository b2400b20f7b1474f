#pragma once

#include "engine/core/LogLevel.h"
#include "engine/sdl/RendererChoice.h"
#include "game/gameplay/DailyDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tessera {

// What the `tessera` command line asks for.
struct CommandLine {
    bool IsHeadless = false;
    std::optional<long long> Frames;  // stop after this many frames, as a normal quit
    std::optional<std::uint64_t> Seed;
    std::string DataDir;    // empty: the platform's data folder
    std::string AssetsDir;  // empty: the resources of the build tree
    Engine::LogLevel Level = Engine::LogLevel::Info;
    bool IsGallery = false;            // the engine's component gallery instead of the game
    std::string Screenshot;            // a PNG of the last frame, written at exit
    bool IsSafeAreaSimulated = false;  // a phone's notch and home indicator
    Engine::RendererChoice Renderer = Engine::RendererChoice::Automatic;
    int Width = 450;  // window points (headless: pixels)
    int Height = 800;
    std::string Mode;                         // "stage", "endless" or "daily": start playing it from the main menu at once
    std::optional<GamePlay::DailyDate> Date;  // the day the daily challenge plays instead of today
    bool IsNewGame = false;                   // with Mode: a new game even when a saved one exists
    std::string Ads = "house";                // "house", "none" or "fail": the advertising of this build
    std::string Language;                     // a language name ("German"); empty: the player's last choice, else the system's
    bool IsReplayRecorderOn = false;          // the menus offer to record games and list the recordings
    std::string Replay;                       // a replay file to play from start-up
    bool IsReplayVerified = false;            // with Replay: re-simulated without drawing, its ending compared with the recorded one
    std::string OpenRun;                      // a run code (or a link holding one) to check and open over the main menu
    std::string ShareRun;                     // a recording file whose run code is printed, with no window
    // Not in the help: a component throws in its first frame, so the exception log can be tried on a
    // build whose own code throws nothing.
    bool IsExceptionRaised = false;

    // Parses argv. Returns an exit code when the program should stop right away
    // (help, version, a bad option), having printed what to print.
    static std::optional<int> Parse(int argc, char** argv, CommandLine& out);
};

}  // namespace Tessera
