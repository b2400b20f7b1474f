#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Engine {

// Tweens, intervals and callbacks laid out on one time line and played as one
// tween. A tween added here belongs to the sequence: the manager no longer
// runs it on its own, and it is controlled through the sequence. Places are
// worked out from the tweens' timing (delay and loops included) when the
// sequence starts, so a tween may still be configured after it was added; a
// tween looping for ever plays once. Nothing can be added once the sequence
// has started. Sequences play linearly (ease their tweens instead).
class Sequence final : public Tween {
public:
    explicit Sequence(TweenManager* manager) : Tween(manager, true) {}

    // After everything added so far.
    bool Append(const std::shared_ptr<Tween>& tween);
    // At the same time as the last tween, interval or callback added.
    bool Join(const std::shared_ptr<Tween>& tween);
    // At `seconds` from the start, overlapping whatever is there.
    bool Insert(double seconds, const std::shared_ptr<Tween>& tween);
    bool AppendInterval(double seconds);
    bool AppendCallback(Callback callback);
    bool InsertCallback(double seconds, Callback callback);

    double Duration() const override;

protected:
    void Startup() override;
    void Render(double time, int cycles, bool fireCallbacks) override;
    void BeginLoop(int cycles) override;
    void Rewind(int cycles) override;
    void ResetLoops() override;
    void OnEnded() override;

private:
    enum class Placement { Append, Join, Insert, Interval };
    struct Entry {
        Placement Where;
        double At;                    // Insert: the time asked for; Interval: its length
        std::shared_ptr<Tween> Item;  // none for callbacks and intervals
        Callback Action;
        double Start = 0.0;
        bool IsDone = false;  // played to its end in the current loop
    };

    bool CanAdd(const std::shared_ptr<Tween>& tween) const;
    bool CanChange() const;
    void Adopt(const std::shared_ptr<Tween>& tween);
    // Works out every entry's start; returns the sequence's length.
    double Layout(std::vector<Entry>& entries) const;

    std::vector<Entry> _entries;
    double _duration = 0.0;  // fixed at start-up
};

}  // namespace Engine
