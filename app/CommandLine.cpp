/*
 * Turns argv into the fields of a CommandLine in two steps. CLI11 first matches the options,
 * writing flags and plain strings straight into the caller's struct, while numbers, size, date and
 * log level land in local strings. Once that succeeds, the local strings are converted with exact
 * ranges, and rules that CLI11 was not told about are enforced. The first refusal prints one
 * message to the error stream and ends the parse with an exit code, so main must stop whenever it
 * gets a value back, and goes on only with an empty optional.
 */
#include "app/CommandLine.h"

#include "game/locale/LocaleService.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <limits>
#include <string_view>

namespace Tessera {

namespace {

// A whole decimal number from `least` to `most` and nothing else: no sign
// where none is allowed, no fraction, no exponent, no wrap-around.
template <class T>
std::optional<T> ParseWholeNumber(const std::string& text, T least, T most) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and stops at the first character it cannot use, so "12px" and
    // "1e3" stop short of the end and are refused. Empty text and a number too large for T come
    // back as an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

// Tells an option that was left out (count 0, fine) from one given with an empty value. True means
// the message is already printed and the caller only has to return its exit code.
bool IsEmptyRefused(const CLI::Option& option, const std::string& value, std::string_view what) {
    if (option.count() == 0 || !value.empty()) {
        return false;
    }
    std::cerr << option.get_name() << " must name " << what << "\n";
    return true;
}

}  // namespace

// The fields of `out` are filled while parsing runs, so after a refusal some may already be
// changed; use them only when the result is empty.
std::optional<int> CommandLine::Parse(int argc, char** argv, CommandLine& out) {
    CLI::App cli{"Tessera: drag numbered blocks, merge equal pieces, keep the board from filling up."};
    cli.set_version_flag("--version", std::string("tessera ") + TESSERA_VERSION);
    std::string level = "info";
    constexpr long long mostFrames = std::numeric_limits<long long>::max();
    constexpr std::uint64_t mostSeed = std::numeric_limits<std::uint64_t>::max();
    // Kept as text so that ParseWholeNumber decides what counts as a number, not CLI11's own
    // conversion.
    std::string frames;
    std::string seed;
    cli.add_flag("--headless", out.IsHeadless, "Run without a window or audio device (tests, tools, automation)");
    auto* framesOption = cli.add_option("--frames", frames, "Quit normally after N frames (saves as on any quit)")->type_name("N");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the shared random generator")->type_name("N");
    auto* dataDirOption =
        cli.add_option("--data-dir", out.DataDir, "Folder for saves, preferences and the log (default: the platform's data folder)")
            ->type_name("DIR");
    auto* assetsOption =
        cli.add_option("--assets", out.AssetsDir, "Resource folder (default: the one of the build tree)")->type_name("DIR");
    cli.add_option("--log-level", level, "Console log level: info, warning, error, exception, off")->capture_default_str();
    std::string size;
    cli.add_flag("--gallery", out.IsGallery, "Show the engine's component gallery instead of the game");
    auto* screenshotOption =
        cli.add_option("--screenshot", out.Screenshot, "Write a PNG of the last frame to FILE at exit")->type_name("FILE");
    cli.add_flag("--safe-area", out.IsSafeAreaSimulated, "Simulate a phone's notch and home indicator");
    bool isSoftwareRenderer = false;
    bool isGpuRenderer = false;
    auto* softwareOption = cli.add_flag("--software-renderer", isSoftwareRenderer, "Draw with the software renderer even on a GPU");
    // Giving both renderer flags fails in cli.parse, so the order of the tests further down
    // decides nothing. With neither flag the renderer stays Automatic.
    cli.add_flag("--gpu-renderer", isGpuRenderer, "Draw with the GPU renderer even where its OpenGL is a software rasterizer")
        ->excludes(softwareOption);
    auto* sizeOption = cli.add_option("--size", size, "Window size WIDTHxHEIGHT (headless: the frame's pixels)");
    auto* modeOption =
        cli.add_option("--mode", out.Mode, "Start playing this mode at once: stage, endless or daily (continues a saved game unless --new)")
            ->check(CLI::IsMember({"stage", "endless", "daily"}, CLI::ignore_case));
    std::string date;
    auto* dateOption = cli.add_option("--date", date, "The day the daily challenge plays instead of today (UTC); a past day is practice")
                           ->type_name("YYYY-MM-DD");
    cli.add_option("--ads", out.Ads, "Advertising: house (our own cards), none (nothing ever fills) or fail (loads, never displays)")
        ->check(CLI::IsMember({"house", "none", "fail"}))
        ->capture_default_str();
    std::vector<std::string> languages;
    for (const auto& language : Tessera::Locale::LocaleService::SupportedLanguages) {
        languages.emplace_back(language.Name);
    }
    // The names are listed once, in the help: in every refusal they would bury the one line that matters.
    const CLI::Validator isLanguage(
        [languages](const std::string& name) {
            // A CLI11 validator accepts by returning an empty string; other text is the error
            // shown. The match is exact, including upper and lower case.
            return std::find(languages.begin(), languages.end(), name) != languages.end()
                       ? std::string()
                       : std::string("'").append(name).append("' is not a language of the game");
        },
        "", "language");
    cli.add_option("--language", out.Language, "Play in this language: " + CLI::detail::join(languages, ", "))
        ->type_name("NAME")
        ->check(isLanguage);
    auto* newOption = cli.add_flag("--new", out.IsNewGame, "With --mode: start a new game even when a saved one exists");
    cli.add_flag("--replay-recorder", out.IsReplayRecorderOn,
                 "Switch the replay recorder on: Record and Show Rec. on the main menu, Stop Rec. in the game");
    auto* replayOption =
        cli.add_option("--replay", out.Replay, "Play a recorded game from start-up; headless, as fast as frames allow, then quit")
            ->type_name("FILE")
            ->excludes(modeOption);
    // Since this needs --replay, and an empty --replay is refused at the end, main can check the
    // recording without testing the path again.
    cli.add_flag("--verify", out.IsReplayVerified,
                 "With --replay: play the recording again without drawing, print its board hash and score, exit 1 when they are "
                 "not the recorded ones")
        ->needs(replayOption);
    auto* openRunOption = cli.add_option("--open-run", out.OpenRun,
                                         "Check a shared run's code (or its link) by playing it again headless, then say over the main "
                                         "menu whether it is verified")
                              ->type_name("CODE")
                              ->excludes(replayOption);
    auto* shareRunOption =
        cli.add_option("--share-run", out.ShareRun,
                       "Print the run code of a recording (a .replay file) once it verifies, with no window; exit 1 when it does not")
            ->type_name("FILE")
            ->excludes(replayOption)
            ->excludes(openRunOption);
    // The empty group name is what keeps this option out of the help.
    cli.add_flag("--raise-exception", out.IsExceptionRaised, "A component throws in its first frame")->group("");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        // Help and version requests arrive here as exceptions too: exit() prints their text and
        // returns 0. That 0 still stops the program, because main tests whether there is a code,
        // not its value.
        return cli.exit(failure);
    }
    if (isSoftwareRenderer) {
        out.Renderer = Engine::RendererChoice::Software;
    } else if (isGpuRenderer) {
        out.Renderer = Engine::RendererChoice::Gpu;
    }
    // Tested by count, not by an empty string, so that an empty --date is refused instead of being
    // taken for today.
    if (dateOption->count() > 0) {
        out.Date = Tessera::GamePlay::DailyDate::Parse(date);
        if (!out.Date) {
            std::cerr << "--date: expected a day as YYYY-MM-DD from 1970-01-01 to 9999-12-31, got '" << date << "'\n";
            return 2;
        }
    }
    if (newOption->count() > 0 && out.Mode.empty()) {
        std::cerr << "--new: only together with --mode\n";
        return 2;
    }
    // The check above accepts any case but leaves the text as typed, while main compares with
    // lower-case names and falls back to stage: "Daily" would start the wrong mode. The cast keeps
    // tolower from getting a negative value.
    for (auto& letter : out.Mode) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    // Runs even without --log-level, since `level` starts as "info".
    if (!Engine::TryParseLogLevel(level, out.Level)) {
        std::cerr << "--log-level: unknown level '" << level << "' (info, warning, error, exception, off)\n";
        return 2;
    }
    if (sizeOption->count() > 0) {
        constexpr int most = 8192;
        const auto separator = size.find_first_of("xX");
        // "1080x1920" splits at index 4 into "1080" and "1920". "450x" fails on its empty height,
        // and "1x2x3" because "2x3" is no whole number.
        const auto width = separator == std::string::npos ? std::nullopt : ParseWholeNumber(size.substr(0, separator), 1, most);
        // The height is read only after a valid width. Without a separator, npos + 1 wraps to 0
        // and "800" would pass as a height.
        const auto height = width ? ParseWholeNumber(size.substr(separator + 1), 1, most) : std::nullopt;
        // A height exists only if the width does, so this one test covers both dereferences below.
        if (!height) {
            std::cerr << "--size: expected WIDTHxHEIGHT between 1 and " << most << ", got '" << size << "'\n";
            return 2;
        }
        out.Width = *width;
        out.Height = *height;
    }
    if (framesOption->count() > 0) {
        out.Frames = ParseWholeNumber(frames, 1LL, mostFrames);
        if (!out.Frames) {
            std::cerr << "--frames must be a whole number from 1 to " << mostFrames << ", got '" << frames << "'\n";
            return 2;
        }
    }
    if (seedOption->count() > 0) {
        // For an unsigned type from_chars takes no minus sign, so "-1" is refused rather than
        // wrapping to the largest seed.
        out.Seed = ParseWholeNumber(seed, std::uint64_t{0}, mostSeed);
        if (!out.Seed) {
            std::cerr << "--seed must be a whole number from 0 to " << mostSeed << ", got '" << seed << "'\n";
            return 2;
        }
    }
    // An empty value would silently mean the default: the player's own saves instead of the folder asked for.
    if (IsEmptyRefused(*dataDirOption, out.DataDir, "a folder") || IsEmptyRefused(*assetsOption, out.AssetsDir, "a folder") ||
        IsEmptyRefused(*screenshotOption, out.Screenshot, "a file") || IsEmptyRefused(*replayOption, out.Replay, "a file") ||
        IsEmptyRefused(*openRunOption, out.OpenRun, "a run code") || IsEmptyRefused(*shareRunOption, out.ShareRun, "a file")) {
        // The tests stop at the first empty option, so just one message is printed.
        return 2;
    }
    return std::nullopt;
}

}  // namespace Tessera
