#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Tessera {

std::optional<int> CommandLine::Parse(int argc, char** argv, CommandLine& out) {
    CLI::App cli{"Tessera: drag numbered blocks, merge equal pieces, keep the board from filling up."};
    cli.set_version_flag("--version", std::string("tessera ") + TESSERA_VERSION);
    std::string level = "info";
    long long frames = 0;
    std::uint64_t seed = 0;
    cli.add_flag("--headless", out.IsHeadless, "Run without a window or audio device (tests, tools, automation)");
    auto* framesOption = cli.add_option("--frames", frames, "Quit normally after N frames (saves as on any quit)")->check(CLI::PositiveNumber);
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the shared random generator");
    cli.add_option("--data-dir", out.DataDir, "Folder for saves, preferences and the log (default: the platform's data folder)");
    cli.add_option("--assets", out.AssetsDir, "Resource folder (default: the one of the build tree)");
    cli.add_option("--log-level", level, "Console log level: info, warning, error, exception, off")->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        return cli.exit(failure);
    }
    if (!Engine::TryParseLogLevel(level, out.Level)) {
        std::cerr << "--log-level: unknown level '" << level << "' (info, warning, error, exception, off)\n";
        return 2;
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
