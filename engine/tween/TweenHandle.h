#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <utility>

namespace Engine {

// A weak reference to a tween with chainable settings:
//   tweens.Move(piece, target, 0.3).SetEase(Ease::Linear).OnComplete(done);
// Once the tween has ended (completed, killed, its object destroyed) the
// handle reads as empty and every call on it does nothing.
template <class Self>
class BasicTweenHandle {
public:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(const std::shared_ptr<Tween>& tween) : _tween(tween) {}

    // The tween while it lives; do not keep the pointer.
    std::shared_ptr<Tween> Get() const {
        auto tween = _tween.lock();
        return tween && tween->IsAlive() ? tween : nullptr;
    }
    explicit operator bool() const { return IsActive(); }
    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const {
        auto tween = Get();
        return tween && tween->IsPlaying();
    }
    double Duration() const {
        auto tween = Get();
        return tween ? tween->Duration() : 0.0;
    }
    double Elapsed() const {
        auto tween = Get();
        return tween ? tween->Elapsed() : 0.0;
    }
    int CompletedLoops() const {
        auto tween = Get();
        return tween ? tween->CompletedLoops() : 0;
    }

    Self& SetEase(Ease ease) {
        return With([&](Tween& t) { t.SetEase(ease); });
    }
    Self& SetDelay(double seconds) {
        return With([&](Tween& t) { t.SetDelay(seconds); });
    }
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](Tween& t) { t.SetLoops(loops, type); });
    }
    Self& SetUnscaled(bool isUnscaled = true) {
        return With([&](Tween& t) { t.SetUnscaled(isUnscaled); });
    }
    Self& SetRelative(bool isRelative = true) {
        return With([&](Tween& t) { t.SetRelative(isRelative); });
    }
    Self& SetLink(GameObject& object) {
        return With([&](Tween& t) { t.SetLink(TweenLink::To(object)); });
    }
    Self& SetLink(Component& component) {
        return With([&](Tween& t) { t.SetLink(TweenLink::To(component)); });
    }
    Self& OnStart(Tween::Callback callback) {
        return With([&](Tween& t) { t.SetOnStart(std::move(callback)); });
    }
    Self& OnUpdate(Tween::Callback callback) {
        return With([&](Tween& t) { t.SetOnUpdate(std::move(callback)); });
    }
    Self& OnStepComplete(Tween::Callback callback) {
        return With([&](Tween& t) { t.SetOnStepComplete(std::move(callback)); });
    }
    Self& OnComplete(Tween::Callback callback) {
        return With([&](Tween& t) { t.SetOnComplete(std::move(callback)); });
    }
    Self& OnKill(Tween::Callback callback) {
        return With([&](Tween& t) { t.SetOnKill(std::move(callback)); });
    }

    void Kill(bool complete = false) const {
        if (auto tween = Get()) {
            tween->Kill(complete);
        }
    }
    void Complete(bool withCallbacks = true) const {
        if (auto tween = Get()) {
            tween->Complete(withCallbacks);
        }
    }
    void Pause() const {
        if (auto tween = Get()) {
            tween->Pause();
        }
    }
    void Play() const {
        if (auto tween = Get()) {
            tween->Play();
        }
    }
    // Forgets the tween (it goes on playing).
    void Reset() { _tween.reset(); }

protected:
    template <class F>
    Self& With(F&& change) {
        if (auto tween = Get()) {
            change(*tween);
        }
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<Tween> _tween;
};

class TweenHandle final : public BasicTweenHandle<TweenHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;
};

// A sequence's handle: builds it, then controls it like any tween. Adding
// tweens that are empty, already playing, already in a sequence, or adding to
// a sequence that has started, is refused with a warning.
class SequenceHandle final : public BasicTweenHandle<SequenceHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Append(const SequenceHandle& sequence);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Join(const SequenceHandle& sequence);
    SequenceHandle& Insert(double seconds, const TweenHandle& tween);
    SequenceHandle& Insert(double seconds, const SequenceHandle& sequence);
    SequenceHandle& AppendInterval(double seconds);
    SequenceHandle& AppendCallback(Tween::Callback callback);
    SequenceHandle& InsertCallback(double seconds, Tween::Callback callback);

    // To nest this sequence in another, or keep it with other tween handles.
    TweenHandle AsTween() const { return TweenHandle(Get()); }
    operator TweenHandle() const { return AsTween(); }  // NOLINT(google-explicit-constructor): a sequence is a tween
};

}  // namespace Engine
