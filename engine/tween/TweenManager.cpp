/*
 * Creates tweens, owns the running ones and advances them once per Update. Factory calls build a
 * tween, add it to one shared list and return a weak handle; those that animate a scene object
 * also link the tween to it. Ended tweens, and those a sequence has taken over, stay in the list
 * until a sweep, which is held off while a depth counter shows that the list is being walked.
 * Callbacks can therefore add or end tweens during a walk, and additions wait for the next Update.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

namespace {

// A tween that only waits: its delay is the wait, its OnComplete the action.
class IdleTween final : public Tween {
public:
    explicit IdleTween(TweenManager* manager) : Tween(manager, false) {}
    // With no length of its own it completes as soon as the delay is over, and inside a sequence
    // it takes up exactly that delay.
    double Duration() const override { return 0.0; }

protected:
    void Startup() override {}
    void Render(double, int, bool) override {}
};

// Doubling keeps the warnings rare. The needed count wins when the capacity was lowered below what
// is in use: 200 tweens under a capacity of 10 give 201 at the next one, not 20.
int Grown(int capacity, int needed) {
    return std::max(needed, capacity * 2);
}

}  // namespace

TweenManager::TweenManager() {
    _active.reserve(static_cast<std::size_t>(_tweenCapacity + _sequenceCapacity));
}

TweenManager::~TweenManager() {
    // A shared pointer taken from a handle can outlive the manager, so the way back is cut first;
    // Sequence::Adopt tests for that null. Tweens dropped here are not ended, so their OnKill does
    // not run.
    for (const auto& tween : _active) {
        tween->_manager = nullptr;
    }
    _active.clear();
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    if (tweens < 1 || sequences < 1) {
        Log::Warning(fmt::format("Tween capacity must be positive, got {} tweens and {} sequences; kept {} and {}", tweens, sequences,
                                 _tweenCapacity, _sequenceCapacity));
        return;
    }
    _tweenCapacity = tweens;
    _sequenceCapacity = sequences;
    _active.reserve(static_cast<std::size_t>(tweens) + static_cast<std::size_t>(sequences));
}

void TweenManager::Update(double scaledDeltaSeconds, double unscaledDeltaSeconds) {
    if (_busyDepth > 0) {
        Log::Warning("Tweens cannot be updated from inside a tween update");
        return;
    }
    // While the depth is above zero Sweep does nothing, so no entry moves to another index and the
    // list keeps hold of each tween being walked.
    ++_busyDepth;
    // Tweens created during this update wait for the next one.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The object outlives a reallocation of the list: only its pointer moves.
        Tween* tween = _active[i].get();
        // A nested tween gets its time from its sequence; advancing it here as well would move it
        // on twice.
        if (!tween->IsAlive() || tween->IsNested()) {
            continue;
        }
        tween->Advance(tween->IsUnscaled() ? unscaledDeltaSeconds : scaledDeltaSeconds);
    }
    --_busyDepth;
    Sweep();
}

void TweenManager::Sweep() {
    if (_busyDepth > 0) {
        return;
    }
    // Dropped outside the list: a dying tween's callbacks may create new ones.
    std::vector<std::shared_ptr<Tween>> finished;
    const auto isGone = [](const std::shared_ptr<Tween>& tween) { return !tween->IsAlive() || tween->IsNested(); };
    for (auto& tween : _active) {
        // Tweens taken over by a sequence are just dropped from the list, since the sequence holds
        // them.
        if (isGone(tween) && !tween->IsNested()) {
            finished.push_back(tween);
        }
    }
    // The copies above keep the ended tweens alive through this, so what their callbacks captured
    // is destroyed only when the list is whole again.
    std::erase_if(_active, isGone);
    finished.clear();
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween, Ease ease) {
    tween->SetEase(ease);
    Count(*tween);
    // Made before the move below empties the pointer. It is weak, so it is the list that keeps the
    // tween alive.
    TweenHandle handle(tween);
    _active.push_back(std::move(tween));
    return handle;
}

void TweenManager::Count(Tween& tween) {
    // Tells Sequence::Adopt that there is a slot to give back.
    tween._isCounted = true;
    if (tween.IsSequence()) {
        if (++_sequenceCount > _sequenceCapacity) {
            const int grown = Grown(_sequenceCapacity, _sequenceCount);
            Log::Warning(fmt::format("Sequence capacity of {} reached; raised to {}", _sequenceCapacity, grown));
            _sequenceCapacity = grown;
        }
    } else if (++_tweenCount > _tweenCapacity) {
        const int grown = Grown(_tweenCapacity, _tweenCount);
        Log::Warning(fmt::format("Tween capacity of {} reached; raised to {}", _tweenCapacity, grown));
        _tweenCapacity = grown;
    }
}

void TweenManager::Uncount(const Tween& tween) {
    if (tween.IsSequence()) {
        --_sequenceCount;
    } else {
        --_tweenCount;
    }
}

// Nothing is read yet: the getter first runs when the tween starts, after its delay. Without a
// getter the start value is zero, and without a setter the tween runs but writes nothing.
TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end, double duration) {
    return Add(std::make_shared<ValueTween<float>>(this, std::move(getter), std::move(setter), end, duration), _defaultEase);
}

TweenHandle TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, double duration) {
    return Add(std::make_shared<ValueTween<Vector2>>(this, std::move(getter), std::move(setter), end, duration), _defaultEase);
}

TweenHandle TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, double duration) {
    return Add(std::make_shared<ValueTween<Vector3>>(this, std::move(getter), std::move(setter), end, duration), _defaultEase);
}

TweenHandle TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, double duration) {
    return Add(std::make_shared<ValueTween<Color>>(this, std::move(getter), std::move(setter), end, duration), _defaultEase);
}

TweenHandle TweenManager::Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, double duration) {
    // Copied here because the next lambda moves the getter away; the order of the two matters.
    auto readAlpha = [getter] { return getter ? getter().A : 0.0F; };
    auto writeAlpha = [getter = std::move(getter), setter = std::move(setter)](float value) {
        if (getter && setter) {
            // Only alpha is tweened. The colour is read afresh at each step, so red, green and
            // blue set by others meanwhile survive.
            setter(getter().WithAlpha(value));
        }
    };
    return To(std::move(readAlpha), std::move(writeAlpha), alpha, duration);
}

// Linear, since the eased progress is what places the swings; another curve would shift them in
// time.
TweenHandle TweenManager::Punch(std::function<float()> getter, std::function<void(float)> setter, float punch, double duration, int vibrato,
                                float elasticity) {
    return Add(std::make_shared<PunchTween<float>>(this, std::move(getter), std::move(setter), punch, duration, vibrato, elasticity),
               Ease::Linear);
}

TweenHandle TweenManager::Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch, double duration,
                                int vibrato, float elasticity) {
    return Add(std::make_shared<PunchTween<Vector2>>(this, std::move(getter), std::move(setter), punch, duration, vibrato, elasticity),
               Ease::Linear);
}

TweenHandle TweenManager::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, double duration,
                                int vibrato, float elasticity) {
    return Add(std::make_shared<PunchTween<Vector3>>(this, std::move(getter), std::move(setter), punch, duration, vibrato, elasticity),
               Ease::Linear);
}

// The start is a constant, not read from anywhere. Made relative, from 10 to 5 ends at 15.
TweenHandle TweenManager::Value(float from, float to, double duration, std::function<void(float)> onValue) {
    return To([from] { return from; }, std::move(onValue), to, duration);
}

TweenHandle TweenManager::DelayedCall(double seconds, Tween::Callback action) {
    auto tween = std::make_shared<IdleTween>(this);
    tween->SetDelay(seconds);
    // The action takes the OnComplete slot, so setting OnComplete on the returned handle replaces
    // it, and a plain Kill before the time is up means it never runs.
    tween->SetOnComplete(std::move(action));
    return Add(std::move(tween), Ease::Linear);
}

namespace {

// Every transform tween reads and writes through the object, and only while
// it lives: the link is checked before each access.
Transform& TransformOf(GameObject* object) {
    return object->GetTransform();
}

// One axis of a vector property of the transform; the other axes keep
// whatever they hold at each step, so tweens of two axes can run together.
template <class V>
TweenHandle AxisTween(TweenManager& tweens, GameObject& object, V (Transform::*get)() const, void (Transform::*set)(V), float V::*axis,
                      float end, double duration) {
    GameObject* target = &object;
    // The link is in place before an Update can reach the new tween, so neither lambda runs
    // without the check that the object lives. The member pointers choose the property and the
    // axis: MoveX passes Position, SetPosition and X.
    return tweens
        .To([target, get, axis] { return (TransformOf(target).*get)().*axis; },
            [target, get, set, axis](float value) {
                V vector = (TransformOf(target).*get)();
                vector.*axis = value;
                (TransformOf(target).*set)(vector);
            },
            end, duration)
        .SetLink(object);
}

}  // namespace

// Writes the whole position at each step, so if a MoveX on the same object runs beside it, the one
// created later wins X.
TweenHandle TweenManager::Move(GameObject& object, Vector3 to, double duration) {
    GameObject* target = &object;
    return To([target] { return TransformOf(target).Position(); }, [target](Vector3 value) { TransformOf(target).SetPosition(value); }, to,
              duration)
        .SetLink(object);
}

TweenHandle TweenManager::MoveX(GameObject& object, float x, double duration) {
    return AxisTween<Vector3>(*this, object, &Transform::Position, &Transform::SetPosition, &Vector3::X, x, duration);
}

TweenHandle TweenManager::MoveY(GameObject& object, float y, double duration) {
    return AxisTween<Vector3>(*this, object, &Transform::Position, &Transform::SetPosition, &Vector3::Y, y, duration);
}

TweenHandle TweenManager::LocalMove(GameObject& object, Vector3 to, double duration) {
    GameObject* target = &object;
    return To([target] { return TransformOf(target).LocalPosition(); },
              [target](Vector3 value) { TransformOf(target).SetLocalPosition(value); }, to, duration)
        .SetLink(object);
}

TweenHandle TweenManager::LocalMoveX(GameObject& object, float x, double duration) {
    return AxisTween<Vector3>(*this, object, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::X, x, duration);
}

TweenHandle TweenManager::LocalMoveY(GameObject& object, float y, double duration) {
    return AxisTween<Vector3>(*this, object, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::Y, y, duration);
}

TweenHandle TweenManager::Scale(GameObject& object, Vector2 to, double duration) {
    GameObject* target = &object;
    return To([target] { return TransformOf(target).LocalScale(); }, [target](Vector2 value) { TransformOf(target).SetLocalScale(value); },
              to, duration)
        .SetLink(object);
}

TweenHandle TweenManager::Scale(GameObject& object, float uniform, double duration) {
    return Scale(object, Vector2{uniform, uniform}, duration);
}

TweenHandle TweenManager::ScaleX(GameObject& object, float x, double duration) {
    return AxisTween<Vector2>(*this, object, &Transform::LocalScale, &Transform::SetLocalScale, &Vector2::X, x, duration);
}

TweenHandle TweenManager::ScaleY(GameObject& object, float y, double duration) {
    return AxisTween<Vector2>(*this, object, &Transform::LocalScale, &Transform::SetLocalScale, &Vector2::Y, y, duration);
}

// Plain numbers, not the shortest way round: from 350 to 10 the change is -340, passing 180 on the
// way, while 350 to 370 turns by 20.
TweenHandle TweenManager::Rotate(GameObject& object, float degrees, double duration) {
    GameObject* target = &object;
    return To([target] { return TransformOf(target).LocalRotation(); },
              [target](float value) { TransformOf(target).SetLocalRotation(value); }, degrees, duration)
        .SetLink(object);
}

TweenHandle TweenManager::PunchScale(GameObject& object, Vector2 punch, double duration, int vibrato, float elasticity) {
    GameObject* target = &object;
    return Punch([target] { return TransformOf(target).LocalScale(); },
                 [target](Vector2 value) { TransformOf(target).SetLocalScale(value); }, punch, duration, vibrato, elasticity)
        .SetLink(object);
}

TweenHandle TweenManager::PunchPosition(GameObject& object, Vector3 punch, double duration, int vibrato, float elasticity) {
    GameObject* target = &object;
    return Punch([target] { return TransformOf(target).LocalPosition(); },
                 [target](Vector3 value) { TransformOf(target).SetLocalPosition(value); }, punch, duration, vibrato, elasticity)
        .SetLink(object);
}

TweenHandle TweenManager::Path(GameObject& object, std::vector<Vector3> points, double duration) {
    GameObject* target = &object;
    auto tween = std::make_shared<PathTween>(
        this, [target] { return TransformOf(target).Position(); }, [target](Vector3 value) { TransformOf(target).SetPosition(value); },
        std::move(points), duration);
    // Linear keeps the speed constant along the path; a curve set on the returned handle would
    // vary it.
    return Add(std::move(tween), Ease::Linear).SetLink(object);
}

// Does not use Add, which returns the other kind of handle and sets an ease. Fill the sequence
// before the next Update: with no delay it starts then, and later additions are refused.
SequenceHandle TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>(this);
    Count(*sequence);
    SequenceHandle handle(sequence);
    _active.push_back(std::move(sequence));
    return handle;
}

template <class F>
int TweenManager::ForEachLinked(const void* target, F&& action) {
    ++_busyDepth;
    int ended = 0;
    // Ending a tween runs its callbacks, which may add tweens: walk by index
    // over the tweens there were, and keep each one alive while it is handled.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = _active[i];
        // Children of a sequence are passed over even when linked to the target; they end with
        // their sequence.
        if (tween->IsAlive() && !tween->IsNested() && tween->IsLinkedTo(target)) {
            action(*tween);
            ++ended;
        }
    }
    --_busyDepth;
    return ended;
}

// Also ends tweens linked to the object's components, because a link records the owning object
// too; the component version matches that component alone.
int TweenManager::KillTweensOf(const GameObject& object, bool complete) {
    return ForEachLinked(&object, [complete](Tween& tween) { tween.Kill(complete); });
}

int TweenManager::KillTweensOf(const Component& component, bool complete) {
    return ForEachLinked(&component, [complete](Tween& tween) { tween.Kill(complete); });
}

int TweenManager::CompleteTweensOf(const GameObject& object, bool withCallbacks) {
    return ForEachLinked(&object, [withCallbacks](Tween& tween) { tween.Complete(withCallbacks); });
}

int TweenManager::CompleteTweensOf(const Component& component, bool withCallbacks) {
    return ForEachLinked(&component, [withCallbacks](Tween& tween) { tween.Complete(withCallbacks); });
}

// A tween still waiting out its delay counts as playing; paused ones and those inside a sequence
// do not.
bool TweenManager::IsTweening(const GameObject& object) const {
    return std::any_of(_active.begin(), _active.end(),
                       [&object](const auto& tween) { return tween->IsPlaying() && !tween->IsNested() && tween->IsLinkedTo(&object); });
}

bool TweenManager::IsTweening(const Component& component) const {
    return std::any_of(_active.begin(), _active.end(), [&component](const auto& tween) {
        return tween->IsPlaying() && !tween->IsNested() && tween->IsLinkedTo(&component);
    });
}

void TweenManager::KillAll(bool complete) {
    ++_busyDepth;
    // Tweens created by the callbacks lie past this count and survive.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = _active[i];
        if (tween->IsAlive() && !tween->IsNested()) {
            tween->Kill(complete);
        }
    }
    --_busyDepth;
}

}  // namespace Engine
