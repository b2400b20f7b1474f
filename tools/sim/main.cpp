// tessera-sim: plays whole games headless with a bot and prints what they were like.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/gameplay/GameMode.h"
#include "tools/sim/BotSettings.h"
#include "tools/sim/Farm.h"
#include "tools/sim/Paired.h"
#include "tools/sim/SimGame.h"
#include "tools/sim/Tune.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Tessera::Sim::GameResult;

// Holds four plain figures of one measured column, in that column's own unit. The zero defaults
// double as the answer for a column with no values, so a row of zeros can also mean that nothing
// was measured.
struct Summary {
    double Median = 0, Mean = 0, P10 = 0, P90 = 0;
};

// Takes the values by copy because it sorts them, so the caller's own column keeps its order.
// Median and percentiles come from the sorted copy by linear interpolation, the mean from a plain
// sum.
Summary Summarize(std::vector<double> values) {
    Summary summary;
    // Must come before the lambda is used: for an empty vector size() - 1 wraps round to a huge
    // unsigned number, and the mean would divide by zero.
    if (values.empty()) {
        return summary;
    }
    std::sort(values.begin(), values.end());
    // Reads the value at a fraction of the way through the sorted list, blending the two nearest
    // entries. For 1, 2, 3, 4 the 0.1 position is 0.3, which gives 1 + (2 - 1) * 0.3 = 1.3; the
    // median position is 1.5, which gives 2.5.
    const auto at = [&values](double fraction) {
        const double position = fraction * static_cast<double>(values.size() - 1);
        const auto low = static_cast<std::size_t>(position);
        // The clamp keeps the upper neighbour inside the list. With a single value both indices
        // are 0 and that value is returned for every fraction.
        const std::size_t high = std::min(low + 1, values.size() - 1);
        return values[low] + (values[high] - values[low]) * (position - static_cast<double>(low));
    };
    summary.Median = at(0.5);
    summary.P10 = at(0.1);
    summary.P90 = at(0.9);
    double sum = 0;
    for (const double value : values) {
        sum += value;
    }
    summary.Mean = sum / static_cast<double>(values.size());
    return summary;
}

// Pulls one figure out of every game, as double so that integer and floating-point fields share
// the same statistics. The entries keep the order of the results, which lets two columns from the
// same seeds be compared index by index.
template <class F>
std::vector<double> Column(const std::vector<GameResult>& results, F&& value) {
    std::vector<double> column;
    column.reserve(results.size());
    for (const auto& result : results) {
        column.push_back(static_cast<double>(value(result)));
    }
    return column;
}

// Each number takes its own decimals argument, consumed by the star just before the value it
// formats, so the two must stay in pairs. The name is padded to 22 characters but not cut: a
// longer one pushes its row out of line.
void PrintRow(const char* name, const Summary& summary, int decimals) {
    std::printf("  %-22s median %10.*f   mean %10.*f   p10 %10.*f   p90 %10.*f\n", name, decimals, summary.Median, decimals, summary.Mean,
                decimals, summary.P10, decimals, summary.P90);
}

double Minutes(const GameResult& result) {
    return result.Seconds / 60.0;
}

// Decisions per wall-clock second of the bot's choosing, over every game.
double DecisionsPerSecond(const std::vector<GameResult>& results) {
    double seconds = 0.0;
    double looks = 0.0;
    for (const auto& result : results) {
        seconds += result.BotSeconds;
        looks += result.BotLooks;
    }
    // Divides the totals rather than averaging a rate per game, so a game with more bot time
    // weighs more. Without any measured bot time the answer is 0 instead of a division by zero.
    return seconds > 0.0 ? looks / seconds : 0.0;
}

// Suits figures for which 0 means no difference, since the note at the end marks an interval that
// cannot tell the two bots apart.
void PrintInterval(const char* name, const Tessera::Sim::Paired::Interval& interval) {
    std::printf("  %-34s %9.3f   [%9.3f, %9.3f]%s\n", name, interval.Value, interval.Low, interval.High,
                interval.ExcludesZero() ? "" : "   (includes 0)");
}

// Plays both bots on the same seeds in batches until `games` are played or,
// from minGames on, the mean difference of their minutes is clear at 99 %
// (a stricter level than the final 95 %, as the difference is looked at
// after every batch); prints both and their paired difference.
int Compare(const Tessera::GamePlay::PlayRules& world, const Tessera::Sim::SimOptions& a, const Tessera::Sim::SimOptions& b,
            const std::string& nameA, const std::string& nameB, std::uint64_t seed, int games, int minGames, int jobs) {
    std::vector<GameResult> resultsA;
    std::vector<GameResult> resultsB;
    // Half of minGames makes the first look at the difference fall on the second batch: with
    // minGames 200 and 8 jobs the batches are 100 games and the looks come after 200, 300 and so
    // on. jobs is at least 1, which also keeps the batch above zero when minGames is 1; a batch of
    // zero would never end the loop.
    const int batch = std::max(minGames / 2, jobs);
    while (static_cast<int>(resultsA.size()) < games) {
        const int count = std::min(batch, games - static_cast<int>(resultsA.size()));
        // Continues where the last batch stopped, so no seed is played twice by the same bot: from
        // seed 1, the batch after 100 games starts at 101. Both bots must get this same first seed
        // and count, or the pairs would no longer match.
        const std::uint64_t first = seed + resultsA.size();
        for (auto& result : Tessera::Sim::PlayGames(world, a, first, count, jobs)) {
            resultsA.push_back(std::move(result));
        }
        for (auto& result : Tessera::Sim::PlayGames(world, b, first, count, jobs)) {
            resultsB.push_back(std::move(result));
        }
        if (static_cast<int>(resultsA.size()) >= minGames) {
            const auto interim = Tessera::Sim::Paired::Compare(Column(resultsA, Minutes), Column(resultsB, Minutes), 0.99);
            std::printf("after %zu games: mean difference %.3f minutes, 99%% [%.3f, %.3f]\n", resultsA.size(), interim.MeanDifference.Value,
                        interim.MeanDifference.Low, interim.MeanDifference.High);
            // Output to a pipe or file is buffered, so without the flush the progress would not
            // show up between batches.
            std::fflush(stdout);
            if (interim.MeanDifference.ExcludesZero()) {
                break;
            }
        }
    }
    // Counts the games really played, which can be fewer than asked for after an early stop. The
    // last seed is inclusive, hence the minus one: 300 games from seed 1 are seeds 1..300.
    std::printf("%zu paired games, seeds %llu..%llu\n", resultsA.size(), static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(seed + resultsA.size() - 1));
    // Pairs of pointers let one loop print both bots without copying their names or results.
    for (const auto& [name, results] : {std::pair{&nameA, &resultsA}, std::pair{&nameB, &resultsB}}) {
        std::printf("%s:\n", name->c_str());
        PrintRow("minutes", Summarize(Column(*results, Minutes)), 2);
        PrintRow("highest value", Summarize(Column(*results, [](const GameResult& r) { return r.HighestValue; })), 1);
        PrintRow("lines", Summarize(Column(*results, [](const GameResult& r) { return r.Turns; })), 1);
        PrintRow("merges per spawn", Summarize(Column(*results, [](const GameResult& r) { return r.MergesPerSpawn(); })), 2);
        // A capped game counts with the length at which it was stopped, so many of them pull the
        // minutes down and hide how long the bot would have lasted.
        const auto capped = std::count_if(results->begin(), results->end(), [](const GameResult& r) { return r.IsCapped; });
        std::printf("  decisions per second %.0f (one core), %lld games capped\n", DecisionsPerSecond(*results),
                    static_cast<long long>(capped));
    }
    // The order of the two columns goes with the label below, which reads the result as the second
    // bot less the first. Swapping one without the other would turn the meaning of the sign round.
    const auto paired = Tessera::Sim::Paired::Compare(Column(resultsA, Minutes), Column(resultsB, Minutes), 0.95);
    std::printf("%s less %s, minutes, bootstrap 95%% interval over the seeds:\n", nameB.c_str(), nameA.c_str());
    PrintInterval("mean of the differences", paired.MeanDifference);
    PrintInterval("difference of the medians", paired.MedianDifference);
    // Printed by hand instead of through PrintInterval, because equal medians give a ratio of 1,
    // so a note about 0 would say nothing here.
    std::printf("  %-34s %9.3f   [%9.3f, %9.3f]\n", "ratio of the medians", paired.MedianRatio.Value, paired.MedianRatio.Low,
                paired.MedianRatio.High);
    return 0;
}

}  // namespace

// Reads the options, turns the bot texts into settings, loads the rules, then takes one of three
// ways: tuning weights, comparing two bots, or playing one bot and printing its figures. Tuning is
// checked first, so --versus has no effect on a run with --tune. Bad bot settings or configs that
// fail to load end the run with exit code 1 before a game is played.
int main(int argc, char** argv) {
    CLI::App app{"Plays complete games of Tessera headless with a bot and reports their length, score and pace."};
    int games = 100;
    std::uint64_t seed = 1;
    std::string mode = "endless";
    std::string bot = "greedy";
    double reaction = 0.5;
    double spawnInterval = 0.0;
    int maxLift = 0;
    int depth = 2;
    double maxMinutes = 240.0;
    std::string assets = Engine::Resources::DefaultRoot().string();
    bool isQuiet = false;
    app.add_option("-n,--games", games, "number of games")->check(CLI::PositiveNumber);
    app.add_option("-s,--seed", seed, "seed of the first game; game i plays seed + i");
    app.add_option("-m,--mode", mode, "stage or endless")->check(CLI::IsMember({"stage", "endless"}));
    std::string versus;
    std::string tuneTo;
    int jobs = 1;
    int minGames = 200;
    Tessera::Sim::TuneOptions tune;
    app.add_option("-b,--bot", bot,
                   "bot: greedy, random, idle, strong or ceiling, with settings after colons "
                   "(ceiling:depth=2:beam=3:samples=3:weights=FILE)");
    app.add_option("--versus", versus, "another bot, played on the same seeds: prints the paired difference of their minutes");
    app.add_option("--min-games", minGames, "with --versus: stop early once the difference is clear, from this many games on")
        ->check(CLI::PositiveNumber);
    app.add_option("-j,--jobs", jobs, "games played at once, each in a process of its own")->check(CLI::Range(1, 64));
    app.add_option("--tune", tuneTo, "tune the ceiling bot's weights on seeds from --seed and write them to this file");
    app.add_option("--tune-games", tune.Games, "with --tune: games per tried set of weights")->check(CLI::PositiveNumber);
    app.add_option("--tune-rounds", tune.Rounds, "with --tune: rounds over every weight")->check(CLI::PositiveNumber);
    app.add_option("-r,--reaction", reaction, "seconds from a change of the board to the bot's next drag")->check(CLI::NonNegativeNumber);
    app.add_option("--lift", maxLift, "rows the greedy or random bot may lift a block before sliding it")->check(CLI::Range(0, 8));
    app.add_option("--depth", depth, "drags the strong bot looks ahead")->check(CLI::Range(1, 2));
    app.add_option("--spawn-interval", spawnInterval, "seconds between timed lines; 0 keeps the gameplay config's")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--max-minutes", maxMinutes, "stop a game still running after this many simulated minutes")->check(CLI::PositiveNumber);
    app.add_option("--assets", assets, "the resource folder to load the configs from");
    app.add_flag("-q,--quiet", isQuiet, "print only the aggregate figures");
    // Returns from main by itself on a bad option or on --help, so everything below can rely on
    // the checked ranges, such as games and jobs being at least 1.
    CLI11_PARSE(app, argc, argv);

    // The rules log every game over; the figures below say it better.
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);

    Tessera::Sim::SimOptions options;
    // The check on --mode admits only two words, so anything but stage means endless here. The
    // options keep just a pointer to the mode.
    options.Mode = mode == "stage" ? &Tessera::GamePlay::GameMode::Stage() : &Tessera::GamePlay::GameMode::Endless();
    options.ReactionTime = reaction;
    options.MaxLift = maxLift;
    // The one --depth value fills both depth fields. All these shared settings must be in place
    // before the bot texts are parsed, since the parser starts from them.
    options.SearchDepth = depth;
    options.Search.Depth = depth;
    options.MaxSeconds = maxMinutes * 60.0;
    std::string problem;
    const auto parsed = Tessera::Sim::ParseBotSettings(bot, options, problem);
    // Starts from the shared options and not from the first bot's parsed ones, so settings given
    // after --bot do not leak into the --versus bot. Without --versus it repeats the first result,
    // which lets a single check below cover both cases.
    const auto other = versus.empty() ? parsed : Tessera::Sim::ParseBotSettings(versus, options, problem);
    if (!parsed || !other) {
        std::fprintf(stderr, "tessera-sim: %s\n", problem.c_str());
        return 1;
    }
    // Has to wait until both texts are parsed, because it overwrites the shared options with the
    // first bot's.
    options = *parsed;

    Tessera::GamePlay::PlayRules world;
    try {
        const Engine::Resources resources(assets);
        world = Tessera::Sim::WithSpawnInterval(Tessera::GamePlay::PlayRules::Load(resources), spawnInterval);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessera-sim: cannot load the configs from %s: %s\n", assets.c_str(), error.what());
        return 1;
    }
    // Read back from the loaded rules rather than from the option, so the header shows the
    // interval in force even when --spawn-interval is left at 0.
    const double interval = world.Config->TimeSpawnLines();
    std::printf("tessera-sim: %d %s games, bot %s, reaction %.2f s, spawn interval %.2f s, board %dx%d, seeds %llu..%llu\n", games,
                mode.c_str(), bot.c_str(), reaction, interval, world.Grid->CountColumns(), world.Grid->CountRows(),
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed + static_cast<std::uint64_t>(games) - 1));
    // The seed and job count come from the general options and are copied in here; the games and
    // rounds were already written into tune by the option parser.
    if (!tuneTo.empty()) {
        tune.FirstSeed = seed;
        tune.Jobs = jobs;
        const auto tuned = Tessera::Sim::Tune(world, options, tune, [](std::string_view line) {
            // A string_view need not end in a null character, so its length is passed as the
            // precision.
            std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
            std::fflush(stdout);
        });
        // The file is opened only after the whole search has ended, so an interrupted run leaves
        // any earlier weights in it untouched.
        std::ofstream(tuneTo) << Tessera::Sim::WeightsText(tuned);
        return 0;
    }
    if (!versus.empty()) {
        // The minimum is capped at the number of games so that a short run still gets its interim
        // look: with 100 games and the default minimum of 200 it becomes 100.
        return Compare(world, options, *other, bot, versus, seed, games, std::min(minGames, games), jobs);
    }
    if (!isQuiet) {
        std::printf("  %8s %7s %9s %8s %8s %13s %6s %s\n", "seed", "turns", "seconds", "score", "highest", "merges/spawn", "level",
                    "level seconds");
    }

    const auto started = std::chrono::steady_clock::now();
    // Returns once all games are over, so the rows below appear together at the end and not one by
    // one.
    const auto results = Tessera::Sim::PlayGames(world, options, seed, games, jobs);
    for (const auto& result : results) {
        if (!isQuiet) {
            std::string levels;
            // Joins the times as whole seconds with single spaces between them: 12.4 and 30.6
            // become "12 31".
            for (const double seconds : result.LevelSeconds) {
                levels += fmt::format("{}{:.0f}", levels.empty() ? "" : " ", seconds);
            }
            std::printf("  %8llu %7d %9.1f %8d %8d %13.2f %6d %s%s\n", static_cast<unsigned long long>(result.Seed), result.Turns,
                        result.Seconds, result.Score, result.HighestValue, result.MergesPerSpawn(), result.Level, levels.c_str(),
                        result.IsCapped ? " (capped)" : "");
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("aggregate over %d games:\n", games);
    PrintRow("turns", Summarize(Column(results, [](const GameResult& r) { return r.Turns; })), 1);
    PrintRow("minutes", Summarize(Column(results, [](const GameResult& r) { return r.Seconds / 60.0; })), 2);
    PrintRow("score", Summarize(Column(results, [](const GameResult& r) { return r.Score; })), 0);
    PrintRow("highest value", Summarize(Column(results, [](const GameResult& r) { return r.HighestValue; })), 1);
    PrintRow("merges per spawn", Summarize(Column(results, [](const GameResult& r) { return r.MergesPerSpawn(); })), 2);
    PrintRow("bot drags", Summarize(Column(results, [](const GameResult& r) { return r.BotDrags; })), 1);
    if (mode == "stage") {
        PrintRow("stage level reached", Summarize(Column(results, [](const GameResult& r) { return r.Level; })), 1);
        // Each level is summed up over just the games that have a time for it, and the count goes
        // into the row's name. If 40 of 100 games have a second entry, the row reads "level 2
        // minutes (40x)". Figures of different levels may thus rest on different sets of games.
        for (std::size_t level = 0; level < 5; ++level) {
            std::vector<double> minutes;
            for (const auto& result : results) {
                if (level < result.LevelSeconds.size()) {
                    minutes.push_back(result.LevelSeconds[level] / 60.0);
                }
            }
            // A game with a time for a later level also has one for this level, so once a level
            // has none, the later ones have none either.
            if (minutes.empty()) {
                break;
            }
            const std::string name = fmt::format("level {} minutes ({}x)", level + 1, minutes.size());
            PrintRow(name.c_str(), Summarize(minutes), 2);
        }
    }
    const auto capped = std::count_if(results.begin(), results.end(), [](const GameResult& r) { return r.IsCapped; });
    if (capped > 0) {
        std::printf("  %lld games were still running after %.0f minutes and were stopped\n", static_cast<long long>(capped), maxMinutes);
    }
    // The strong bot plays well under one game a second: keep its figure readable.
    const double rate = static_cast<double>(games) / wall / jobs;
    std::printf("throughput: %.*f games per second (%.3f s for %d games, %d process%s)\n", rate < 10.0 ? 2 : 0, rate, wall, games, jobs,
                jobs == 1 ? ", one core" : "es, per process");
    // Looks at the parsed settings, not at the text of --bot, which may carry further settings
    // after a colon.
    if (options.Bot == Tessera::Sim::Strategy::Strong || options.Bot == Tessera::Sim::Strategy::Ceiling) {
        std::printf("decisions per second: %.0f (one core)\n", DecisionsPerSecond(results));
    }
    return 0;
}
