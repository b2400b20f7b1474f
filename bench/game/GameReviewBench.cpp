// How long the coach's review of a 10-minute game takes on one core: every
// drag of the game judged against the search's best from the same board. The
// goal is 3 s at most with the hint's search.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/replay/GameReview.h"
#include "tests/game/replay/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Tessera;

const GamePlay::PlayRules& Rules() {
    static const GamePlay::PlayRules rules = GamePlay::PlayRules::Load(Engine::Resources(Engine::Resources::DefaultRoot()));
    return rules;
}

// Ten minutes of endless play by the tests' scripted player, a drag every
// so many steps of 1/60 s.
Replay::ActionRecording TenMinuteGame(int stepsPerDrag) {
    Tests::PlayScript script;
    script.Mode = &GamePlay::GameMode::Endless();
    script.Seed = 10;
    script.Seconds = 10.0 * 60.0;
    script.StepsPerDrag = stepsPerDrag;
    return Tests::ScriptedPlayer(Rules(), script).Play();
}

// At the given depth of search (the hint's is 2), a drag every so many steps.
void BM_GameReview(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Off);
    Coach::Searcher::Options options;
    options.Depth = static_cast<int>(state.range(0));
    const auto game = TenMinuteGame(static_cast<int>(state.range(1)));
    std::size_t judged = 0;
    for (auto _ : state) {
        Replay::GameReview review(Rules(), game, options);
        while (!review.Analyse(32)) {
        }
        judged = review.DragsJudged();
        benchmark::DoNotOptimize(review.Costliest().size());
    }
    state.counters["drags"] = static_cast<double>(judged);
}

BENCHMARK(BM_GameReview)->Args({1, 60})->Args({2, 60})->Args({2, 30})->Args({3, 60})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
