// How fast a recorded game is checked: each game of the recorded corpus in
// the tests, played again by the rules alone as --replay FILE --verify does
// (decoding the file included). The "game_s_per_s" counter is game seconds
// checked per wall second on one core: a 15-minute game checks in under a
// second when it is above 900.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/gameplay/PlayRules.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/ReplayVerifier.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

void BM_VerifyRecordedGame(benchmark::State& state, const char* name) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Off);
    const auto rules = Tessera::GamePlay::PlayRules::Load(Engine::Resources(Engine::Resources::DefaultRoot()));
    const auto text = Engine::AtomicFile::Read(std::filesystem::path(TESSERA_REPLAY_CORPUS) / (std::string(name) + ".rec"));
    if (!text) {
        state.SkipWithError("the recorded corpus is not where it was built from");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        const auto decoded = Tessera::Replay::ActionReplayFile::Decode(*text, *rules.Grid);
        const auto outcome = Tessera::Replay::ReplayVerifier::Verify(*decoded.Content, rules);
        if (!outcome.IsMatch) {
            state.SkipWithError("the recording does not verify");
            return;
        }
        seconds += outcome.GameSeconds;
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["game_s_per_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_VerifyRecordedGame, EndlessBoosters, "endless-boosters")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VerifyRecordedGame, EndlessContinue, "endless-continue")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VerifyRecordedGame, StageLevels, "stage-levels")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VerifyRecordedGame, StageContinued, "stage-continued")->Unit(benchmark::kMillisecond);

}  // namespace
