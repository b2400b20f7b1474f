#pragma once

#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class Component;
class GameObject;
class Sequence;
class TweenManager;

enum class LoopType {
    Restart,      // every loop plays from the start values again
    Incremental,  // every loop goes on from where the previous one ended
};

// The scene object (or component) a tween animates. Once it is destroyed the
// tween stops without reading or writing it again.
struct TweenLink {
    const void* Target = nullptr;  // the linked object or component
    const void* Owner = nullptr;   // its scene object, so a whole object's tweens can be found
    std::function<bool()> IsAlive;

    static TweenLink To(GameObject& object);
    static TweenLink To(Component& component);
    bool IsSet() const { return Target != nullptr; }
};

// One animation: a value tween or a sequence of them. Created and owned by a
// TweenManager (or, once added, by its sequence); everyone else holds a
// TweenHandle. Time is in seconds, scaled game time unless SetUnscaled.
//
// Life: created -> (delay) -> started (start values read, OnStart) -> playing
// its loops (OnUpdate every step, OnStepComplete after each loop) -> complete
// (OnComplete) -> ended (OnKill). Kill ends it at once, without OnComplete. A
// tween whose linked object is destroyed ends like a kill. Callbacks may
// create, kill and complete tweens, this one included; an exception escaping
// a callback is logged and the animation goes on.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Timing (delay, loops) is fixed once the tween starts, and once the
    // sequence holding it starts; later changes are refused with a warning.
    void SetEase(Ease ease) { _ease = ease; }
    void SetDelay(double seconds);
    // loops: the number of plays (1 = once), Forever (-1) for ever. A tween
    // inside a sequence cannot loop for ever and plays once instead.
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of game time: keeps running while the game is paused
    // by a zero time scale. Meaningless inside a sequence (the sequence decides).
    void SetUnscaled(bool isUnscaled) { _isUnscaled = isUnscaled; }
    // The end value is an offset from the start value (value tweens only).
    virtual void SetRelative(bool isRelative) { (void)isRelative; }
    void SetLink(TweenLink link) { _link = std::move(link); }

    void SetOnStart(Callback callback) { _onStart = std::move(callback); }
    void SetOnUpdate(Callback callback) { _onUpdate = std::move(callback); }
    void SetOnStepComplete(Callback callback) { _onStepComplete = std::move(callback); }
    void SetOnComplete(Callback callback) { _onComplete = std::move(callback); }
    // Once, when the tween ends for any reason: completed, killed, or its
    // linked object destroyed (then do not touch that object here).
    void SetOnKill(Callback callback) { _onKill = std::move(callback); }

    // Ends the tween where it is; with complete, it jumps to its end first
    // (with callbacks). A tween looping for ever completes its current loop.
    void Kill(bool complete = false);
    // Jumps to the end and ends the tween. Without callbacks nothing but
    // OnKill runs: no OnComplete, no callbacks inside a sequence.
    void Complete(bool withCallbacks = true);
    void Pause();
    void Play();

    Ease GetEase() const { return _ease; }
    double Delay() const { return _delay; }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    bool IsUnscaled() const { return _isUnscaled; }
    // One loop, in seconds, delay excluded.
    virtual double Duration() const = 0;
    // Delay plus every loop; infinity for a tween looping for ever.
    double FullDuration() const;
    // Seconds this tween has been advanced, delay included (top-level tweens).
    double Elapsed() const { return _elapsed; }
    int CompletedLoops() const { return _isComplete ? _loop + 1 : _loop; }

    bool IsAlive() const { return !_isEnded; }
    bool IsStarted() const { return _isStarted; }
    bool IsComplete() const { return _isComplete; }
    bool IsPaused() const { return _isPaused; }
    bool IsPlaying() const { return !_isEnded && !_isPaused && !_isComplete; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsSequence() const { return _isSequence; }
    // Linked to this object or component, or to a component of this object.
    bool IsLinkedTo(const void* target) const { return target && (_link.Target == target || _link.Owner == target); }
    bool IsLinkAlive() const { return !_link.IsSet() || !_link.IsAlive || _link.IsAlive(); }

protected:
    Tween(TweenManager* manager, bool isSequence) : _manager(manager), _isSequence(isSequence) {}

    // The first time the tween plays past its delay: read the start values.
    virtual void Startup() = 0;
    // Shows the state `time` seconds into the current loop. `cycles` counts
    // the whole value changes already behind (incremental loops, own and
    // those of enclosing sequences).
    virtual void Render(double time, int cycles, bool fireCallbacks) = 0;
    // The next loop begins; `cycles` as for Render.
    virtual void BeginLoop(int cycles) { (void)cycles; }
    // Back to loop 0 and the start state, start values kept: the sequence
    // around this tween restarts.
    virtual void Rewind(int cycles);
    // Back to loop 0 without showing anything: the sequence around this tween
    // goes on incrementally.
    virtual void ResetLoops();
    // Sequences end their tweens with them.
    virtual void OnEnded() {}

    // Runs a user callback; an escaping exception is logged, never propagated.
    static void Call(const Callback& callback);
    bool IsTimingLocked() const;
    int CyclesFor(int outerCycles, int loop) const;
    TweenManager* Manager() const { return _manager; }

private:
    friend class Sequence;
    friend class TweenManager;

    // Top level: adds `delta` seconds and plays past the delay.
    void Advance(double delta);
    // Inside a sequence: `localTime` seconds since the tween's place began.
    void PlayNested(double localTime, int outerCycles, bool fireCallbacks);
    // Plays to `position` seconds after the delay, crossing loop ends.
    void PlayTo(double position, int outerCycles, bool fireCallbacks);
    void MarkComplete(bool fireCallbacks);
    void End(bool fireOnKill);
    bool CanGoOn() const { return !_isEnded && !_isComplete; }

    TweenManager* _manager;
    Sequence* _parent = nullptr;
    TweenLink _link;
    Callback _onStart;
    Callback _onUpdate;
    Callback _onStepComplete;
    Callback _onComplete;
    Callback _onKill;
    double _delay = 0.0;
    double _elapsed = 0.0;
    Ease _ease = Ease::Linear;
    LoopType _loopType = LoopType::Restart;
    int _loops = 1;
    int _loop = 0;             // the loop being played, from 0
    int _pendingComplete = 0;  // asked to complete while it was playing: 1 silent, 2 with callbacks
    bool _isSequence;
    bool _isUnscaled = false;
    bool _isStarted = false;
    bool _isComplete = false;
    bool _isEnded = false;
    bool _isPaused = false;
    bool _isBusy = false;     // inside its own Advance
    bool _isCounted = false;  // counts against the manager's capacity
};

}  // namespace Engine
