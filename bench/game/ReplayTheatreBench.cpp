// How long the replay theatre takes to send a 60-minute game to a moment:
// the game is played again from its start for a move back, and on from
// where it stands for a move forward. The worst case is a move back to the
// very end, one whole headless run; the goal is 50 ms at most.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/replay/ReplayTheatre.h"
#include "tests/game/replay/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Tessera;

constexpr double GameSeconds = 60.0 * 60.0;

const GamePlay::PlayRules& Rules() {
    static const GamePlay::PlayRules rules = GamePlay::PlayRules::Load(Engine::Resources(Engine::Resources::DefaultRoot()));
    return rules;
}

// An hour of endless play by the tests' scripted player, losses restarted.
const Replay::ActionRecording& HourLongGame() {
    static const Replay::ActionRecording recording = [] {
        Tests::PlayScript script;
        script.Mode = &GamePlay::GameMode::Endless();
        script.Seed = 60;
        script.Seconds = GameSeconds;
        script.StepsPerDrag = 30;
        return Tests::ScriptedPlayer(Rules(), script).Play();
    }();
    return recording;
}

// From the end back to the fraction of the game given in hundredths.
void BM_TheatreSeekBack(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Off);
    Replay::ReplayTheatre theatre(Rules(), HourLongGame());
    const auto target = HourLongGame().Steps * state.range(0) / 100;
    for (auto _ : state) {
        state.PauseTiming();
        theatre.Seek(HourLongGame().Steps);
        state.ResumeTiming();
        theatre.Seek(target);
        benchmark::DoNotOptimize(theatre.Game().Score());
    }
    state.counters["actions"] = static_cast<double>(HourLongGame().Actions.size());
}

// From the start forward to the fraction of the game given in hundredths.
void BM_TheatreSeekForward(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Off);
    Replay::ReplayTheatre theatre(Rules(), HourLongGame());
    const auto target = HourLongGame().Steps * state.range(0) / 100;
    for (auto _ : state) {
        state.PauseTiming();
        theatre.Seek(0);
        state.ResumeTiming();
        theatre.Seek(target);
        benchmark::DoNotOptimize(theatre.Game().Score());
    }
}

BENCHMARK(BM_TheatreSeekBack)->Arg(0)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TheatreSeekForward)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
