#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;

// Runs every tween of the game. One per run, owned beside the scene (it must
// outlive every component that keeps tween handles or kills tweens when it is
// destroyed) and advanced once a frame by a TweenRunner with the frame's
// scaled and real deltas.
//
// New tweens start on the next Update, so a tween created and configured in
// one go never shows a frame of its defaults. Tweens on a scene object are
// linked to it: once it is destroyed they stop without touching it. Generic
// tweens on a component's property should be linked to that component
// (SetLink) for the same protection:
//
//   tweens.Fade([&sprite] { return sprite.GetColor(); }, [&sprite](Color c) { sprite.SetColor(c); }, 0.0F, 0.25)
//       .SetLink(sprite);
//   tweens.To([&bar] { return bar.FillAmount(); }, [&bar](float f) { bar.SetFillAmount(f); }, 0.0F, 10.0)
//       .SetEase(Ease::Linear).SetUnscaled().SetLink(bar);
//   tweens.CreateSequence().Append(tweens.Scale(view, 1.2F, 0.15)).Append(tweens.Scale(view, 1.0F, 0.1))
//       .SetLink(view);
class TweenManager final {
public:
    static constexpr int DefaultTweenCapacity = 200;
    static constexpr int DefaultSequenceCapacity = 50;
    // Tweens not given an ease move fast, then settle.
    static constexpr Ease StandardEase = Ease::OutQuad;

    TweenManager();
    // Drops every tween without running any callback: at shutdown the objects
    // those callbacks know may be gone.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Room reserved for running tweens and sequences, so a frame does not
    // reallocate. Running more is allowed: the room grows, with a warning.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return _tweenCapacity; }
    int SequenceCapacity() const { return _sequenceCapacity; }
    // Running top-level tweens and sequences (a tween inside a sequence is
    // part of its sequence).
    int TweenCount() const { return _tweenCount; }
    int SequenceCount() const { return _sequenceCount; }

    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }

    // Advances every running tween by the game-time delta, or by the real-time
    // one for unscaled tweens. Not re-entrant: a call from a tween callback is
    // refused with a warning.
    void Update(double scaledDeltaSeconds, double unscaledDeltaSeconds);

    // Generic tweens over a getter and a setter.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, double duration);
    TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, double duration);
    TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, double duration);
    TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, double duration);
    // The alpha of a colour property only; the rest of the colour is read
    // afresh every step, so another change to it is kept.
    TweenHandle Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, double duration);
    TweenHandle Punch(std::function<float()> getter, std::function<void(float)> setter, float punch, double duration, int vibrato = 10,
                      float elasticity = 1.0F);
    TweenHandle Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch, double duration,
                      int vibrato = 10, float elasticity = 1.0F);
    TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, double duration,
                      int vibrato = 10, float elasticity = 1.0F);
    // A value of nobody's: reports each step's value.
    TweenHandle Value(float from, float to, double duration, std::function<void(float)> onValue);
    // Runs `action` after `seconds` (a tween with only a delay).
    TweenHandle DelayedCall(double seconds, Tween::Callback action);

    // Tweens of a scene object's transform, linked to the object. World
    // position for Move and Path, local values for the rest; rotation in
    // degrees about the view axis.
    TweenHandle Move(GameObject& object, Vector3 to, double duration);
    TweenHandle MoveX(GameObject& object, float x, double duration);
    TweenHandle MoveY(GameObject& object, float y, double duration);
    TweenHandle LocalMove(GameObject& object, Vector3 to, double duration);
    TweenHandle LocalMoveX(GameObject& object, float x, double duration);
    TweenHandle LocalMoveY(GameObject& object, float y, double duration);
    TweenHandle Scale(GameObject& object, Vector2 to, double duration);
    TweenHandle Scale(GameObject& object, float uniform, double duration);
    TweenHandle ScaleX(GameObject& object, float x, double duration);
    TweenHandle ScaleY(GameObject& object, float y, double duration);
    TweenHandle Rotate(GameObject& object, float degrees, double duration);
    // Linear by default: the shake carries its own fade.
    TweenHandle PunchScale(GameObject& object, Vector2 punch, double duration, int vibrato = 10, float elasticity = 1.0F);
    TweenHandle PunchPosition(GameObject& object, Vector3 punch, double duration, int vibrato = 10, float elasticity = 1.0F);
    // From where the object is, through the points in order at constant
    // speed; linear by default.
    TweenHandle Path(GameObject& object, std::vector<Vector3> points, double duration);

    SequenceHandle CreateSequence();

    // The tweens and sequences linked to the object (or to its components),
    // or to the component. Returns how many were ended.
    int KillTweensOf(const GameObject& object, bool complete = false);
    int KillTweensOf(const Component& component, bool complete = false);
    int CompleteTweensOf(const GameObject& object, bool withCallbacks = true);
    int CompleteTweensOf(const Component& component, bool withCallbacks = true);
    bool IsTweening(const GameObject& object) const;
    bool IsTweening(const Component& component) const;
    void KillAll(bool complete = false);

private:
    friend class Tween;
    friend class Sequence;

    TweenHandle Add(std::shared_ptr<Tween> tween, Ease ease);
    void Count(Tween& tween);
    void Uncount(const Tween& tween);
    template <class F>
    int ForEachLinked(const void* target, F&& action);
    void Sweep();

    std::vector<std::shared_ptr<Tween>> _active;
    int _tweenCapacity = DefaultTweenCapacity;
    int _sequenceCapacity = DefaultSequenceCapacity;
    int _tweenCount = 0;
    int _sequenceCount = 0;
    int _busyDepth = 0;  // inside Update or a walk over the tweens: no sweeping
    Ease _defaultEase = StandardEase;
};

}  // namespace Engine
