// How long a run code is, and how fast it is made and read: each game of the
// recorded corpus in the tests, and a 15-minute endless game played by the
// tests' scripted player (a drag every 40 steps, two thirds of a second, as
// a quick player drags), also as a finger would drag in it: its points on
// screen pixels (exact floats, which pack poorly) or kept to 64ths of a
// cell, as the view keeps a finger's point. Counters: "chars" is the code's length,
// "chars_per_15min" that length scaled to a quarter of an hour of its game
// time, "actions" the recorded actions. Decoding includes every check a
// replay file gets; verifying the game again is ReplayVerifyBench's.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/RunCode.h"
#include "tests/game/replay/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using Tessera::Replay::ActionRecording;
using Tessera::Replay::RunCode;

const Tessera::GamePlay::PlayRules& Rules() {
    static const auto rules = Tessera::GamePlay::PlayRules::Load(Engine::Resources(Engine::Resources::DefaultRoot()));
    return rules;
}

std::optional<ActionRecording> Game(const char* name) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Off);
    if (std::string(name) == "quarter-hour") {
        Tessera::Tests::PlayScript script;
        script.Mode = &Tessera::GamePlay::GameMode::Endless();
        script.Seed = 15;
        script.Seconds = 15.0 * 60.0;
        script.Continues = 3;
        return Tessera::Tests::ScriptedPlayer(Rules(), script).Play();
    }
    if (const std::string_view fingers = name; fingers.rfind("quarter-hour-fingers", 0) == 0) {
        // The same game as a finger plays it: each drag's move a dozen pointer moves on the way, every
        // point where a 1080-pixel screen's pixel falls (120 pixels a cell), as a real drag records it.
        // Only its length is measured: such points no longer play the recorded game. "-64ths": the points
        // kept to 64ths of a cell, as the view keeps a finger's point.
        const bool isKept = fingers.find("64ths") != std::string_view::npos;
        auto recording = Game("quarter-hour");
        std::vector<Tessera::Replay::RecordedAction> actions;
        const auto onPixel = [isKept](float cells) {
            const float exact = static_cast<float>(std::round(cells * 120.0F + 0.37F)) / 120.0F + 0.0041F;
            return isKept ? std::round(exact * 64.0F) / 64.0F : exact;
        };
        Tessera::Model::Field::BoardPoint from;
        for (const auto& recorded : recording->Actions) {
            const auto* action = std::get_if<Tessera::GamePlay::PlayAction>(&recorded.What);
            if (!action || action->Type != Tessera::GamePlay::PlayAction::Kind::MoveTo) {
                if (action && action->Type == Tessera::GamePlay::PlayAction::Kind::Capture) {
                    from = action->Point;
                }
                actions.push_back(recorded);
                continue;
            }
            for (int move = 1; move <= 12; ++move) {
                const float t = static_cast<float>(move) / 12.0F;
                actions.push_back({recorded.Step, Tessera::GamePlay::PlayAction::MoveTo(
                                                      {onPixel(from.X + (action->Point.X - from.X) * t), onPixel(from.Y + 0.1F * t)})});
            }
        }
        recording->Actions = std::move(actions);
        return recording;
    }
    const auto text = Engine::AtomicFile::Read(std::filesystem::path(TESSERA_REPLAY_CORPUS) / (std::string(name) + ".rec"));
    return text ? Tessera::Replay::ActionReplayFile::Decode(*text, *Rules().Grid).Content : std::nullopt;
}

void Describe(benchmark::State& state, const ActionRecording& recording, const std::string& code) {
    const double seconds = static_cast<double>(recording.Steps) * recording.StepSeconds;
    state.counters["chars"] = static_cast<double>(code.size());
    state.counters["chars_per_15min"] = seconds > 0.0 ? static_cast<double>(code.size()) * 900.0 / seconds : 0.0;
    state.counters["actions"] = static_cast<double>(recording.Actions.size());
}

void BM_EncodeRunCode(benchmark::State& state, const char* name) {
    const auto recording = Game(name);
    if (!recording) {
        state.SkipWithError("the recorded corpus is not where it was built from");
        return;
    }
    std::string code;
    for (auto _ : state) {
        code = RunCode::Encode(*recording, *Rules().Grid, "2027-01-04");
        benchmark::DoNotOptimize(code);
    }
    Describe(state, *recording, code);
}

void BM_DecodeRunCode(benchmark::State& state, const char* name) {
    const auto recording = Game(name);
    if (!recording) {
        state.SkipWithError("the recorded corpus is not where it was built from");
        return;
    }
    const std::string code = RunCode::Encode(*recording, *Rules().Grid, "2027-01-04");
    for (auto _ : state) {
        const auto decoded = RunCode::Decode(code, *Rules().Grid);
        if (!decoded.Content) {
            state.SkipWithError("the code does not decode");
            return;
        }
        benchmark::DoNotOptimize(decoded);
    }
    Describe(state, *recording, code);
}

#define TESSERA_RUN_CODE_BENCH(Name, file)                                          \
    BENCHMARK_CAPTURE(BM_EncodeRunCode, Name, file)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(BM_DecodeRunCode, Name, file)->Unit(benchmark::kMicrosecond)

TESSERA_RUN_CODE_BENCH(EndlessBoosters, "endless-boosters");
TESSERA_RUN_CODE_BENCH(EndlessContinue, "endless-continue");
TESSERA_RUN_CODE_BENCH(StageLevels, "stage-levels");
TESSERA_RUN_CODE_BENCH(StageContinued, "stage-continued");
TESSERA_RUN_CODE_BENCH(QuarterHour, "quarter-hour");
BENCHMARK_CAPTURE(BM_EncodeRunCode, QuarterHourFingers, "quarter-hour-fingers")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EncodeRunCode, QuarterHourFingersIn64ths, "quarter-hour-fingers-64ths")->Unit(benchmark::kMicrosecond);

}  // namespace
