// One frame of the play screen's board while a cascade animates, at a phone's
// 1080 × 1920 with the software renderer: a nearly full board whose every
// column holds a gap with a piece above it that falls onto its equal, merges,
// and sets off a chain of merges down the column (5 + 5 makes 6 on a 6, ...).
// The real game view animates the gameplay manager's report: glides, merge
// pops, flashes and bursts, and the pieces above settling. Each iteration is
// one whole frame: input, update, tweens, particles and drawing. Beside it,
// the same board at rest drawn whole every frame: the cost a cascade frame is
// measured against.

#include "tests/game/view/BoardPlay.h"

#include "common/timeline/ITimeline.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Tessera::Tests::BoardPlay;

void StartCascade(BoardPlay& play) {
    play.gameView->FieldAreaView()->CleanUp();
    play.Board().CleanField();
    play.Frame();
    play.Load(Tessera::Tests::CascadeBoard);
    play.Frame();
    play.Manager().UpdateGravity();
}

void BoardCascadeFrame(benchmark::State& state) {
    BoardPlay play(1080, 1920, 3);
    if (!play.isStarted) {
        state.SkipWithError("the headless screen did not start");
        return;
    }
    StartCascade(play);
    std::vector<double> frames;
    frames.reserve(4096);
    std::int64_t cascades = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        play.Frame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!play.gameView->Timeline().IsPlaying()) {
            // The cascade has played out: set up the next one outside the measurement.
            state.PauseTiming();
            play.Run(0.7);
            StartCascade(play);
            ++cascades;
            state.ResumeTiming();
        }
    }
    if (!frames.empty()) {
        std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2), frames.end());
        state.counters["frame_median_ms"] = frames[frames.size() / 2];
    }
    state.counters["cascades"] = static_cast<double>(cascades);
    state.counters["quads"] = static_cast<double>(play.presentation->Stats().LastQuads);
    state.counters["drawn"] = static_cast<double>(play.presentation->Stats().DrawnFrames);
}
BENCHMARK(BoardCascadeFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BoardWholeFrame(benchmark::State& state) {
    BoardPlay play(1080, 1920, 3);
    if (!play.isStarted) {
        state.SkipWithError("the headless screen did not start");
        return;
    }
    play.Load(Tessera::Tests::CascadeBoard);
    play.Run(0.5);
    for (auto _ : state) {
        play.presentation->RequestRedraw();
        play.Frame();
    }
    state.counters["quads"] = static_cast<double>(play.presentation->Stats().LastQuads);
    state.counters["drawn"] = static_cast<double>(play.presentation->Stats().DrawnFrames);
}
BENCHMARK(BoardWholeFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
