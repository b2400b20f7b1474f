/*
 * Runs a tween's clock, loops, callbacks and end, leaving what is shown to the virtual Render. A
 * top-level tween enters through Advance and a nested one through PlayNested; both take the delay
 * off and meet in PlayTo, which starts the tween once, crosses loop ends and calls MarkComplete.
 * User callbacks can end the tween in the middle of a step, so CanGoOn is checked after them
 * before more is played. End is the single way out and acts once, whatever led to it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Engine {

namespace {

// Summed frame deltas drift; a loop that is due must not be missed by a hair.
constexpr double TimeEpsilon = 1e-9;
// A loop so short that a frame would cross thousands of them is skipped ahead.
constexpr int MaxLoopsPerStep = 1000;

constexpr const char* NestedControlWarning = "A tween inside a sequence is controlled through its sequence";
constexpr const char* LockedTimingWarning = "The timing of a tween cannot change once it or its sequence has started";

}  // namespace

TweenLink TweenLink::To(GameObject& object) {
    return {&object, &object, [handle = object.GetHandle()] { return !handle.IsEmpty(); }};
}

// Both addresses are kept for comparing, so a search by the component or by its object finds the
// tween.
TweenLink TweenLink::To(Component& component) {
    return {&component, &component.GetGameObject(), [handle = component.GetHandle<Component>()] { return !handle.IsEmpty(); }};
}

void Tween::SetDelay(double seconds) {
    if (IsTimingLocked()) {
        Log::Warning(LockedTimingWarning);
        return;
    }
    if (!std::isfinite(seconds)) {
        Log::Warning("A tween delay must be a finite number of seconds; ignored");
        return;
    }
    _delay = std::max(0.0, seconds);
}

void Tween::SetLoops(int loops, LoopType type) {
    if (IsTimingLocked()) {
        Log::Warning(LockedTimingWarning);
        return;
    }
    // Any negative count means Forever, and 0 is raised to 1.
    _loops = loops < 0 ? Forever : std::max(loops, 1);
    _loopType = type;
}

// A delay of 0.5 and 3 loops of 2 seconds give 6.5.
double Tween::FullDuration() const {
    if (_loops == Forever) {
        return std::numeric_limits<double>::infinity();
    }
    return _delay + Duration() * _loops;
}

void Tween::Kill(bool complete) {
    if (complete) {
        Complete(true);
        return;
    }
    if (_isEnded) {
        return;
    }
    if (_parent) {
        Log::Warning(NestedControlWarning);
        return;
    }
    End(true);
}

void Tween::Complete(bool withCallbacks) {
    if (_isEnded) {
        return;
    }
    if (_parent) {
        Log::Warning(NestedControlWarning);
        return;
    }
    if (_isBusy) {
        // Asked from one of its own callbacks: finish once the current step is over.
        _pendingComplete = withCallbacks ? 2 : 1;
        return;
    }
    if (!IsLinkAlive()) {
        End(true);
        return;
    }
    if (!_isComplete) {
        // The end position is worked out from the loop count, so an endless tween first gets a
        // last loop: with _loop at 4 it becomes a tween of 5 loops.
        if (_loops == Forever) {
            _loops = _loop + 1;
        }
        _isBusy = true;
        try {
            // The position counts from after the delay, so a tween still waiting skips the rest of
            // it.
            PlayTo(Duration() * _loops, 0, withCallbacks);
        } catch (const std::exception& failure) {
            Log::Exception(fmt::format("A tween failed while completing: {}", failure.what()));
        } catch (...) {
            Log::Exception("A tween failed while completing");
        }
        _isBusy = false;
        if (!_isEnded && !_isComplete) {
            MarkComplete(withCallbacks);
        }
    }
    End(true);
}

void Tween::Pause() {
    if (_parent) {
        Log::Warning(NestedControlWarning);
        return;
    }
    _isPaused = true;
}

void Tween::Play() {
    if (_parent) {
        Log::Warning(NestedControlWarning);
        return;
    }
    _isPaused = false;
}

void Tween::Rewind(int cycles) {
    if (!_isStarted) {
        return;  // never shown, nothing to undo
    }
    _loop = 0;
    _isComplete = false;
    Render(0.0, CyclesFor(cycles, 0), false);
}

void Tween::ResetLoops() {
    _loop = 0;
    _isComplete = false;
}

void Tween::Call(const Callback& callback) {
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& failure) {
        Log::Exception(fmt::format("A tween callback threw: {}", failure.what()));
    } catch (...) {
        Log::Exception("A tween callback threw a non-standard exception");
    }
}

// An outer sequence that has started has already laid out its places from this timing, so the
// check goes all the way up.
bool Tween::IsTimingLocked() const {
    for (const Tween* tween = this; tween; tween = tween->_parent) {
        if (tween->_isStarted) {
            return true;
        }
    }
    return false;
}

// Incremental loops stack: with 3 loops, _loop at 1 and 2 outer cycles behind, 2 * 3 + 1 = 7 whole
// changes are done.
int Tween::CyclesFor(int outerCycles, int loop) const {
    if (_loopType != LoopType::Incremental) {
        return outerCycles;
    }
    return outerCycles * (_loops == Forever ? 1 : _loops) + loop;
}

void Tween::Advance(double delta) {
    if (!CanGoOn() || _isPaused) {
        return;
    }
    if (!IsLinkAlive()) {
        End(true);
        return;
    }
    // A negative delta counts as 0, so the clock never runs backwards; PlayTo gets the total time,
    // not the step.
    _elapsed += std::max(0.0, delta);
    if (_elapsed + TimeEpsilon < _delay) {
        return;
    }
    _isBusy = true;
    try {
        PlayTo(std::max(0.0, _elapsed - _delay), 0, true);
    } catch (const std::exception& failure) {
        // A broken getter or setter would fail again every frame: stop the tween.
        Log::Exception(fmt::format("A tween failed and was stopped: {}", failure.what()));
        End(true);
    } catch (...) {
        Log::Exception("A tween failed and was stopped");
        End(true);
    }
    _isBusy = false;
    // Taken up only now, with _isBusy off, or Complete would merely note the request again.
    if (_pendingComplete != 0 && !_isEnded) {
        const bool withCallbacks = _pendingComplete == 2;
        _pendingComplete = 0;
        Complete(withCallbacks);
    }
}

// Has no catch: an exception from a child reaches the top-level Advance or Complete, which then
// ends the whole sequence.
void Tween::PlayNested(double localTime, int outerCycles, bool fireCallbacks) {
    if (localTime + TimeEpsilon < _delay) {
        return;
    }
    PlayTo(std::max(0.0, localTime - _delay), outerCycles, fireCallbacks);
}

void Tween::PlayTo(double position, int outerCycles, bool fireCallbacks) {
    if (!_isStarted) {
        // Stays set through Rewind, so start values are read and OnStart is called only once, even
        // when an outer sequence repeats.
        _isStarted = true;
        Startup();
        if (fireCallbacks) {
            Call(_onStart);
            if (!CanGoOn()) {
                return;
            }
        }
    }
    const double duration = Duration();
    if (duration <= TimeEpsilon) {
        // Nothing to spread over time: every loop is played at once.
        if (_loops != Forever) {
            // Goes straight to the last loop so that incremental changes add up in full; an
            // endless tween of no length plays once and completes.
            _loop = _loops - 1;
        }
        Render(duration, CyclesFor(outerCycles, _loop), fireCallbacks);
        if (fireCallbacks && CanGoOn()) {
            Call(_onUpdate);
        }
        if (fireCallbacks && CanGoOn()) {
            Call(_onStepComplete);
        }
        if (CanGoOn()) {
            MarkComplete(fireCallbacks);
        }
        return;
    }
    for (int crossed = 0;; ++crossed) {
        // With 2 second loops, position 5 and _loop 1, local is 3: the loop's end is shown, _loop
        // becomes 2, and then local 1 is rendered.
        const double local = position - _loop * duration;
        if (local + TimeEpsilon < duration) {
            Render(std::max(0.0, local), CyclesFor(outerCycles, _loop), fireCallbacks);
            if (fireCallbacks && CanGoOn()) {
                Call(_onUpdate);
            }
            return;
        }
        Render(duration, CyclesFor(outerCycles, _loop), fireCallbacks);
        if (!CanGoOn()) {
            return;
        }
        const bool isLastLoop = _loops != Forever && _loop + 1 >= _loops;
        if (isLastLoop) {
            if (fireCallbacks) {
                Call(_onUpdate);
                if (!CanGoOn()) {
                    return;
                }
                Call(_onStepComplete);
                if (!CanGoOn()) {
                    return;
                }
            }
            MarkComplete(fireCallbacks);
            return;
        }
        if (fireCallbacks) {
            Call(_onStepComplete);
            if (!CanGoOn()) {
                return;
            }
        }
        ++_loop;
        if (crossed >= MaxLoopsPerStep) {
            // Loops skipped here get no OnStepComplete. The quotient is capped before the cast, as
            // converting a double too large for int is undefined behaviour.
            int due = static_cast<int>(std::min(position / duration, static_cast<double>(std::numeric_limits<int>::max() / 2)));
            if (_loops != Forever) {
                // Stops short of the last loop, so that one still plays and completes normally.
                due = std::min(due, _loops - 1);
            }
            _loop = std::max(_loop, due);
        }
        BeginLoop(CyclesFor(outerCycles, _loop));
        if (!CanGoOn()) {
            return;
        }
    }
}

void Tween::MarkComplete(bool fireCallbacks) {
    _isComplete = true;
    if (fireCallbacks) {
        Call(_onComplete);
    }
    // A nested tween stays alive, since its sequence may loop and play it again; OnEnded ends it
    // with the sequence.
    if (!_parent) {
        End(true);
    }
}

void Tween::End(bool fireOnKill) {
    if (_isEnded) {
        return;
    }
    // Set before any callback runs, so a Kill from OnKill returns at once.
    _isEnded = true;
    OnEnded();
    if (fireOnKill) {
        Call(_onKill);
    }
    if (_isCounted) {
        _isCounted = false;
        if (_manager) {
            _manager->Uncount(*this);
        }
    }
}

}  // namespace Engine
