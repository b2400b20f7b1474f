/*
 * Forwards a handle's building calls to the sequence behind it, provided that sequence is still
 * alive. Each call first resolves the sequence, then the tween to add if there is one, and returns
 * the same handle whatever happened, so a chain goes on after a refusal, which is only logged.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"

namespace Engine {

namespace {

// The sequence to build on; a handle whose sequence has ended says so, since
// the tween offered would otherwise play on its own unnoticed.
Sequence* AsSequence(const std::shared_ptr<Tween>& tween) {
    // Ended sequences arrive here as null, since Get filters them out; the flag check is what
    // permits the static cast below.
    if (!tween || !tween->IsSequence()) {
        Log::Warning("Nothing can be added to a sequence that has ended");
        return nullptr;
    }
    // Takes no ownership: the manager or an enclosing sequence keeps the object alive.
    return static_cast<Sequence*>(tween.get());
}

std::shared_ptr<Tween> ItemOf(const TweenHandle& handle) {
    auto item = handle.Get();
    if (!item) {
        Log::Warning("A sequence cannot take a tween that has ended");
    }
    return item;
}

}  // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (auto* sequence = AsSequence(Get())) {
        // Looked up only after the sequence, so an ended sequence gives one warning, not two.
        if (auto item = ItemOf(tween)) {
            sequence->Append(item);
        }
    }
    return *this;
}
SequenceHandle& SequenceHandle::Append(const SequenceHandle& sequence) {
    // An ended sequence becomes an empty handle here and is refused like any ended tween.
    return Append(sequence.AsTween());
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto* sequence = AsSequence(Get())) {
        if (auto item = ItemOf(tween)) {
            sequence->Join(item);
        }
    }
    return *this;
}
SequenceHandle& SequenceHandle::Join(const SequenceHandle& sequence) {
    return Join(sequence.AsTween());
}

SequenceHandle& SequenceHandle::Insert(double seconds, const TweenHandle& tween) {
    if (auto* sequence = AsSequence(Get())) {
        if (auto item = ItemOf(tween)) {
            sequence->Insert(seconds, item);
        }
    }
    return *this;
}
SequenceHandle& SequenceHandle::Insert(double seconds, const SequenceHandle& sequence) {
    return Insert(seconds, sequence.AsTween());
}

SequenceHandle& SequenceHandle::AppendInterval(double seconds) {
    if (auto* sequence = AsSequence(Get())) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Tween::Callback callback) {
    // Without a live sequence the callback is dropped and never runs.
    if (auto* sequence = AsSequence(Get())) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(double seconds, Tween::Callback callback) {
    if (auto* sequence = AsSequence(Get())) {
        sequence->InsertCallback(seconds, std::move(callback));
    }
    return *this;
}

}  // namespace Engine
