/*
 * Adds up frame time until the period is reached, then starts again from 0 and raises the elapsed
 * event, while a positive pause count holds it still.
 */
#include "game/view/Timer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace Tessera::View {

void Timer::TuneTimer(float time, TypeTimer type) {
    _timerTime = time;
    _timerType = type;
}

void Timer::ResetTimer(bool withEvent) {
    if (IsDebug) {
        Engine::Log::Info("DEBUG RESET TIMER");
    }
    _currentTime = 0.0F;
    if (_isPause >= 1) {
        Engine::Log::Info(fmt::format("PAUSE - FORCE RESET ? IsPause = {0}", _isPause));
        return;
    }
    if (withEvent) {
        _elapsed.Raise(0.0F);
    }
}

void Timer::Dispose() {
    if (!IsDestroyed()) {
        GetScene().Destroy(*this);
    }
}

void Timer::Update() {
    if (_isPause > 0) {
        return;
    }
    _currentTime += static_cast<float>(GetTime().DeltaTime());
    // Until TuneTimer sets a period it is 0, and this holds on every unpaused frame.
    if (_timerTime <= _currentTime) {
        ResetTimer(true);
    }
}

}  // namespace Tessera::View
