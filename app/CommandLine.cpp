#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <iostream>
#include <sstream>

namespace Tessera {

std::optional<int> CommandLine::Parse(int argc, char** argv, CommandLine& out) {
    CLI::App cli{"Tessera: drag numbered blocks, merge equal pieces, keep the board from filling up."};
    cli.set_version_flag("--version", std::string("tessera ") + TESSERA_VERSION);
    std::string level = "info";
    long long frames = 0;
    std::uint64_t seed = 0;
    cli.add_flag("--headless", out.IsHeadless, "Run without a window or audio device (tests, tools, automation)");
    auto* framesOption =
        cli.add_option("--frames", frames, "Quit normally after N frames (saves as on any quit)")->check(CLI::PositiveNumber);
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the shared random generator");
    cli.add_option("--data-dir", out.DataDir, "Folder for saves, preferences and the log (default: the platform's data folder)");
    cli.add_option("--assets", out.AssetsDir, "Resource folder (default: the one of the build tree)");
    cli.add_option("--log-level", level, "Console log level: info, warning, error, exception, off")->capture_default_str();
    std::string size;
    cli.add_flag("--gallery", out.IsGallery, "Show the engine's component gallery instead of the game");
    cli.add_option("--screenshot", out.Screenshot, "Write a PNG of the last frame to FILE at exit");
    cli.add_flag("--safe-area", out.IsSafeAreaSimulated, "Simulate a phone's notch and home indicator");
    cli.add_flag("--software-renderer", out.IsSoftwareRenderer, "Draw with the software renderer even where a GPU one exists");
    auto* sizeOption = cli.add_option("--size", size, "Window size WIDTHxHEIGHT (headless: the frame's pixels)");
    cli.add_option("--mode", out.Mode, "Start playing this mode at once: stage or endless (continues a saved game unless --new)")
        ->check(CLI::IsMember({"stage", "endless"}, CLI::ignore_case));
    cli.add_option("--ads", out.Ads, "Advertising: house (our own cards), none (nothing ever fills) or fail (loads, never displays)")
        ->check(CLI::IsMember({"house", "none", "fail"}))
        ->capture_default_str();
    auto* newOption = cli.add_flag("--new", out.IsNewGame, "With --mode: start a new game even when a saved one exists");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        return cli.exit(failure);
    }
    if (newOption->count() > 0 && out.Mode.empty()) {
        std::cerr << "--new: only together with --mode\n";
        return 2;
    }
    for (auto& letter : out.Mode) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    if (!Engine::TryParseLogLevel(level, out.Level)) {
        std::cerr << "--log-level: unknown level '" << level << "' (info, warning, error, exception, off)\n";
        return 2;
    }
    if (sizeOption->count() > 0) {
        int width = 0;
        int height = 0;
        char separator = 0;
        std::istringstream reader(size);
        if (!(reader >> width >> separator >> height) || (separator != 'x' && separator != 'X') || width < 1 || height < 1 ||
            width > 8192 || height > 8192 || !reader.eof()) {
            std::cerr << "--size: expected WIDTHxHEIGHT between 1 and 8192, got '" << size << "'\n";
            return 2;
        }
        out.Width = width;
        out.Height = height;
    }
    if (framesOption->count() > 0) {
        out.Frames = frames;
    }
    if (seedOption->count() > 0) {
        out.Seed = seed;
    }
    return std::nullopt;
}

}  // namespace Tessera
