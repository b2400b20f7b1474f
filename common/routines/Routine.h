#pragma once

#include "common/routines/CoroutineSupport.h"

#include <exception>
#include <utility>

namespace Common {

// What a routine step waits for before the next one runs; awaited with co_await.
struct WaitForNextFrame {};
// The end of the current frame, after its destructions (the scene's FrameEnded).
struct WaitForEndOfFrame {};
// Real seconds: unaffected by the time scale or a pause of game time.
struct WaitForSecondsRealtime {
    double Seconds = 0.0;
};
// Game seconds: they follow the time scale.
struct WaitForSeconds {
    double Seconds = 0.0;
};

// A resumable task written as a coroutine:
//
//     Common::Routine FadeOut(Volume& volume) {
//         while (volume.Level() > 0.0) {
//             volume.Lower(0.1);
//             co_await Common::WaitForSecondsRealtime{0.05};
//         }
//     }
//
// Each step runs to its next co_await; the routine ends when its body returns.
// The body's parameters are copied into the routine, but a lambda's captures are
// not: a lambda routine must capture nothing that dies before the routine ends.
// Move-only; destroying it destroys a routine that has not finished.
class Routine final {
public:
    enum class WaitKind { NextFrame, EndOfFrame, RealSeconds, ScaledSeconds };
    struct Wait {
        WaitKind Kind = WaitKind::NextFrame;
        double Seconds = 0.0;
    };

    struct promise_type {
        Wait NextWait;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Coroutines::coroutine_handle<promise_type>::from_promise(*this)); }
        // The runner decides when the first step runs.
        Coroutines::suspend_always initial_suspend() noexcept { return {}; }
        Coroutines::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Failure = std::current_exception(); }

        Coroutines::suspend_always await_transform(WaitForNextFrame) noexcept { return Suspend({WaitKind::NextFrame, 0.0}); }
        Coroutines::suspend_always await_transform(WaitForEndOfFrame) noexcept { return Suspend({WaitKind::EndOfFrame, 0.0}); }
        Coroutines::suspend_always await_transform(WaitForSecondsRealtime wait) noexcept {
            return Suspend({WaitKind::RealSeconds, wait.Seconds});
        }
        Coroutines::suspend_always await_transform(WaitForSeconds wait) noexcept {
            return Suspend({WaitKind::ScaledSeconds, wait.Seconds});
        }

    private:
        Coroutines::suspend_always Suspend(Wait wait) noexcept {
            NextWait = wait;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // False for a moved-from or default routine.
    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.done(); }

    // Runs one step. True when the routine suspended again (see NextWait), false
    // when it ended. An exception that escaped the step is handed back, once.
    bool Resume(std::exception_ptr& failure) {
        if (IsDone()) {
            return false;
        }
        _handle.resume();
        failure = std::exchange(_handle.promise().Failure, nullptr);
        return !_handle.done();
    }
    Wait NextWait() const { return _handle ? _handle.promise().NextWait : Wait{}; }

    // Ends the routine where it stands; its locals are destroyed now.
    void Destroy() {
        if (_handle) {
            std::exchange(_handle, nullptr).destroy();
        }
    }

private:
    explicit Routine(Coroutines::coroutine_handle<promise_type> handle) : _handle(handle) {}

    Coroutines::coroutine_handle<promise_type> _handle;
};

}  // namespace Common
