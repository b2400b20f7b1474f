/*
 * Measures how long one TweenManager update takes with 1000 tweens running, in three setups: bare
 * floats, scene objects and sequences. Each benchmark builds its tweens before the timed loop and
 * loops them forever, so the loop times updates and not creation, and no tween runs out however
 * many iterations are made.
 */
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int RunningTweens = 1000;
// A fixed step passed as both time arguments, so the work does not depend on the speed of the
// machine.
constexpr double FrameSeconds = 1.0 / 60.0;

// One frame's update of 1000 float tweens over plain getters and setters:
// the cost of the tween core itself.
void UpdateFloatTweens(benchmark::State& state) {
    Engine::TweenManager tweens;
    tweens.SetCapacity(RunningTweens, RunningTweens);
    // Sized once and never resized: the tweens keep raw pointers to the elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(RunningTweens, 0.0F);
    for (int i = 0; i < RunningTweens; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        // Durations run from 0.5 to 1.499 seconds, so the loops do not all restart in the same
        // frame.
        tweens.To([value] { return *value; }, [value](float v) { *value = v; }, 1.0F, 0.5 + 0.001 * i)
            .SetEase(Engine::Ease::OutQuad)
            .SetLoops(Engine::Tween::Forever);
    }
    for (auto _ : state) {
        tweens.Update(FrameSeconds, FrameSeconds);
        // Makes the written floats count as used, so the compiler cannot drop the writes.
        benchmark::DoNotOptimize(values.data());
    }
    // Counts tweens rather than frames, so the reported rate is tweens per second.
    state.SetItemsProcessed(state.iterations() * RunningTweens);
}
BENCHMARK(UpdateFloatTweens);

// One frame's update of 1000 pieces gliding on the board: transform tweens
// linked to their scene objects, the way the board animates.
void UpdateMoveTweensOnSceneObjects(benchmark::State& state) {
    // Declared before the scene that is built on it, so it is destroyed after it.
    Engine::Application application;
    Engine::Scene scene(application);
    Engine::TweenManager tweens;
    tweens.SetCapacity(RunningTweens, RunningTweens);
    auto& board = scene.CreateGameObject("board");
    for (int i = 0; i < RunningTweens; ++i) {
        auto& piece = scene.CreateGameObject("piece", &board);
        // Integer division lays the targets out in rows of seven: piece 10 goes to (3, 1).
        tweens.Move(piece, {static_cast<float>(i % 7), static_cast<float>(i / 7), 0.0F}, 0.3 + 0.001 * i)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(Engine::Tween::Forever);
    }
    for (auto _ : state) {
        tweens.Update(FrameSeconds, FrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * RunningTweens);
}
BENCHMARK(UpdateMoveTweensOnSceneObjects);

// 250 merge-flash sequences of four tweens each, looping: 1000 tweens driven
// through their sequences.
void UpdateTweensInSequences(benchmark::State& state) {
    Engine::TweenManager tweens;
    tweens.SetCapacity(RunningTweens, RunningTweens);
    // Four tweens per sequence give 250 sequences. RunningTweens must stay divisible by 4, or the
    // item count below would be too high.
    constexpr int Sequences = RunningTweens / 4;
    std::vector<float> scales(Sequences, 0.25F);
    std::vector<float> alphas(Sequences, 0.0F);
    for (int i = 0; i < Sequences; ++i) {
        float* scale = &scales[static_cast<std::size_t>(i)];
        float* alpha = &alphas[static_cast<std::size_t>(i)];
        // The inner lambdas copy the pointer, so they stay valid after this helper goes out of
        // scope.
        auto to = [&tweens](float* target, float end, double seconds) {
            return tweens.To([target] { return *target; }, [target](float v) { *target = v; }, end, seconds);
        };
        // Join runs a tween alongside the one just appended: 0.15 seconds growing and fading in,
        // then 0.4 seconds growing on and fading out. One loop lasts 0.55 seconds, or 33 updates,
        // and all the sequences restart together.
        tweens.CreateSequence()
            .Append(to(scale, 1.1F, 0.15))
            .Join(to(alpha, 0.8F, 0.15))
            .Append(to(alpha, 0.0F, 0.4))
            .Join(to(scale, 1.3F, 0.4))
            .SetLoops(Engine::Tween::Forever);
    }
    for (auto _ : state) {
        tweens.Update(FrameSeconds, FrameSeconds);
        benchmark::DoNotOptimize(scales.data());
        benchmark::DoNotOptimize(alphas.data());
    }
    state.SetItemsProcessed(state.iterations() * RunningTweens);
}
BENCHMARK(UpdateTweensInSequences);

}  // namespace
