/*
 * Plays sequences on a bare TweenManager in fixed frames and checks when their parts run and where
 * their values end up. Probe tweens and callbacks write to a shared journal through Note, which
 * adds the current frame number, so one comparison covers both order and timing. Step advances
 * that number and then updates the manager, which makes frame n stand for n * 0.02 s at the
 * default delta. Other tests tween plain local floats and compare them at chosen moments. Refused
 * operations are recognised by their logged warnings.
 */
#include "engine/core/LogCapture.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using Engine::Ease;
using Engine::LogLevel;
using Engine::LoopType;
using Engine::SequenceHandle;
using Engine::TweenHandle;

struct SequenceFixture : ::testing::Test {
    Engine::TweenManager tweens;
    std::vector<std::string> journal;
    std::deque<float> values;  // stable addresses for the probes
    int frame = 0;

    // A linear tween of its own value from 0 to `end` that notes its start and end.
    TweenHandle Probe(const std::string& name, double duration, float end = 1.0F) {
        // Adding to the end of a deque leaves references to earlier elements valid, so the getters
        // and setters of earlier probes keep working as more are made.
        float& value = values.emplace_back(0.0F);
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + " start"); })
            .OnComplete([this, name] { Note(name + " complete"); });
    }
    // A linear tween of an outside value.
    TweenHandle Linear(float& value, float end, double duration) {
        // The tween keeps a reference to the caller's float, which therefore has to outlive the
        // last update that moves it.
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }
    void Note(const std::string& what) { journal.push_back(what + " " + std::to_string(frame)); }
    void Step(int frames = 1, double delta = 0.02) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the update, so that callbacks from the first update are noted as
            // frame 1.
            ++frame;
            // Game time and real time advance alike here; tests that need them apart call Update
            // themselves.
            tweens.Update(delta, delta);
        }
    }
};

}  // namespace

TEST_F(SequenceFixture, AppendJoinInsertIntervalsAndCallbacksPlayAtTheirPlaces) {
    auto sequence = tweens.CreateSequence();
    // A and B share the start at 0, the interval runs from 0.1 to 0.2 and the callback sits at
    // 0.2. Insert places C at 0.05 to 0.15 without moving the end, so D still follows at 0.2. The
    // callback was added before D and runs first in frame 10.
    sequence.Append(Probe("A", 0.1))
        .Join(Probe("B", 0.05))
        .AppendInterval(0.1)
        .AppendCallback([this] { Note("callback"); })
        .Insert(0.05, Probe("C", 0.1))
        .Append(Probe("D", 0.1))
        .OnComplete([this] { Note("sequence complete"); });
    EXPECT_NEAR(sequence.Duration(), 0.3, 1e-9);
    // Twenty frames reach 0.4 s, past the end at 0.3 s, so an entry made twice would show in the
    // journal.
    Step(20);
    // Frames of 0.02 s: B ends at 0.06, C starts at 0.06, A ends at 0.1, C at 0.16, D runs from 0.2 to 0.3.
    const std::vector<std::string> expected{"A start 1",    "B start 1",   "B complete 3", "C start 3",     "A complete 5",
                                            "C complete 8", "callback 10", "D start 10",   "D complete 15", "sequence complete 15"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceFixture, EachTweenStartsFromWhereTheOneBeforeItLeftTheProperty) {
    // The merge flash: grow while fading in, then grow further while fading out.
    float scale = 0.25F;
    float alpha = 0.0F;
    int hidden = 0;
    tweens.CreateSequence()
        .Append(Linear(scale, 1.1F, 0.15))
        .Join(Linear(alpha, 0.8F, 0.15))
        .Append(Linear(alpha, 0.0F, 0.4))
        .Join(Linear(scale, 1.3F, 0.4))
        .AppendCallback([&] { ++hidden; });
    // 0.35 s is the whole first part of 0.15 s plus 0.2 s, half of the second. Scale is then
    // half-way from 1.1 to 1.3 and alpha half-way from 0.8 to 0. Had the first part not been
    // finished before the second read its starts, scale would be half-way from 0.25 to 1.3
    // instead.
    Step(1, 0.35);  // one long step across both halves
    EXPECT_NEAR(scale, 1.2F, 1e-5F);
    EXPECT_NEAR(alpha, 0.4F, 1e-5F);
    Step(1, 0.3);
    EXPECT_EQ(scale, 1.3F);
    EXPECT_EQ(alpha, 0.0F);
    EXPECT_EQ(hidden, 1);
}

TEST_F(SequenceFixture, RestartLoopsRewindToTheStartAndRunTheirCallbacksEveryLoop) {
    float y = 0.0F;
    int loopsBegun = 0;
    int loopsEnded = 0;
    auto sequence = tweens.CreateSequence()
                        .AppendCallback([&] { ++loopsBegun; })
                        .Append(Linear(y, 10.0F, 0.1))
                        .SetLoops(3, LoopType::Restart)
                        .OnStepComplete([&] { ++loopsEnded; });
    // A time exactly on a loop boundary belongs to the next loop, so its opening callback has
    // already run in this frame and the count is 2.
    Step(5);
    EXPECT_EQ(y, 0.0F);  // 0.1 s: the first loop ended and the second began from the start
    EXPECT_EQ(loopsBegun, 2);
    EXPECT_EQ(loopsEnded, 1);
    // 0.04 s into the second loop, four tenths of the way to 10.
    Step(2);
    EXPECT_NEAR(y, 4.0F, 1e-4F);
    // 17 frames are 0.34 s, past the three loops of 0.1 s. The last loop stays on its end value
    // instead of rewinding.
    Step(10);
    EXPECT_EQ(y, 10.0F);
    EXPECT_EQ(loopsBegun, 3);
    EXPECT_EQ(loopsEnded, 3);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceFixture, RestartingSequenceRestoresTheFirstStartOfAPropertyMovedTwice) {
    float y = 0.0F;
    // One loop lasts 0.04 + 0.1 + 0.1 = 0.24 s. The second tween starts from 10, so a rewind that
    // finished with that tween's start would leave y on 10; it has to end on the first tween's
    // start, 0.
    tweens.CreateSequence().AppendInterval(0.04).Append(Linear(y, 10.0F, 0.1)).Append(Linear(y, 20.0F, 0.1)).SetLoops(2);
    Step(12);  // 0.24 s: the first loop ended on 20; the second waits before moving again
    EXPECT_EQ(y, 0.0F);
    Step(1);
    EXPECT_EQ(y, 0.0F);
    // Frame 15 is 0.06 s into the second loop: 0.04 s of waiting, then 0.02 s of movement, a fifth
    // of the way to 10.
    Step(2);
    EXPECT_NEAR(y, 2.0F, 1e-4F);
    Step(10);
    EXPECT_EQ(y, 20.0F);
}

TEST_F(SequenceFixture, IncrementalLoopsCarryOnFromTheEndOfTheLastLoop) {
    float z = 0.0F;
    auto sequence =
        tweens.CreateSequence().Append(Linear(z, 1.0F, 0.1).SetRelative()).AppendInterval(0.05).SetLoops(3, LoopType::Incremental);
    // A loop lasts 0.15 s including the interval. The second starts from 1, and half of its 0.1 s
    // tween adds 0.5.
    Step(10);  // 0.2 s: 0.05 s into the second loop
    EXPECT_NEAR(z, 1.5F, 1e-4F);
    Step(20);
    EXPECT_NEAR(z, 3.0F, 1e-5F);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceFixture, NestedSequenceTakesItsPlaceAsOneTween) {
    float p = 0.0F;
    float q = 0.0F;
    int done = 0;
    auto inner = tweens.CreateSequence().Append(Linear(p, 1.0F, 0.1)).Append(Linear(q, 1.0F, 0.1));
    auto outer = tweens.CreateSequence().AppendInterval(0.1).Append(inner).AppendCallback([&] { ++done; });
    EXPECT_NEAR(outer.Duration(), 0.3, 1e-9);
    // The inner sequence is counted as part of the outer one once it has been appended.
    EXPECT_EQ(tweens.SequenceCount(), 1);
    // The outer interval ends at 0.1 s, so p moves from 0.1 to 0.2 s and q from 0.2 to 0.3 s, one
    // stage for each of the three blocks of five frames.
    Step(5);
    EXPECT_EQ(p, 0.0F);
    Step(5);
    EXPECT_EQ(p, 1.0F);
    EXPECT_EQ(q, 0.0F);
    Step(5);
    EXPECT_EQ(q, 1.0F);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceFixture, UnscaledSequenceRunsWhileGameTimeStands) {
    float scaled = 0.0F;
    float unscaled = 0.0F;
    tweens.CreateSequence().Append(Linear(scaled, 1.0F, 0.1));
    // The sequence decides: its tweens' own settings do not matter inside it.
    tweens.CreateSequence().Append(Linear(unscaled, 1.0F, 0.1).SetUnscaled(false)).SetUnscaled();
    for (int i = 0; i < 5; ++i) {
        // Game time gets 0 and real time 0.02 s, so after five updates just the unscaled sequence
        // has covered its 0.1 s.
        tweens.Update(0.0, 0.02);
    }
    EXPECT_EQ(scaled, 0.0F);
    EXPECT_EQ(unscaled, 1.0F);
}

TEST_F(SequenceFixture, CallbackThatKillsItsSequenceStopsEverythingAfterIt) {
    SequenceHandle sequence = tweens.CreateSequence();
    // The callback and the probe both sit at time 0. Killing the sequence from the callback has to
    // stop the probe in the same frame, before it starts or writes a value. The kill reaches the
    // inner tween first and then the sequence, and no completion is reported.
    sequence.AppendCallback([&] { sequence.Kill(); })
        .Append(Probe("later", 0.1).OnKill([this] { Note("later killed"); }))
        .OnComplete([this] { Note("sequence complete"); })
        .OnKill([this] { Note("sequence killed"); });
    Step(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"later killed 1", "sequence killed 1"}));
    EXPECT_EQ(values.front(), 0.0F);
}

TEST_F(SequenceFixture, CompleteJumpsToTheEndAndRunsInnerCallbacksOnlyWhenAsked) {
    for (bool withCallbacks : {true, false}) {
        journal.clear();
        float v = 0.0F;
        auto sequence = tweens.CreateSequence()
                            .AppendCallback([this] { Note("first"); })
                            .Append(Linear(v, 1.0F, 0.1))
                            .AppendCallback([this] { Note("last"); })
                            .OnComplete([this] { Note("complete"); });
        Step();
        sequence.Complete(withCallbacks);
        // The frame number runs on through both passes, so the expected entries are built from it.
        // "first" already ran in the step above and must not run again on Complete.
        const int at = frame;
        const auto expected = withCallbacks ? std::vector<std::string>{"first " + std::to_string(at), "last " + std::to_string(at),
                                                                       "complete " + std::to_string(at)}
                                            : std::vector<std::string>{"first " + std::to_string(at)};
        EXPECT_EQ(journal, expected) << (withCallbacks ? "with callbacks" : "without callbacks");
        EXPECT_EQ(v, 1.0F);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceFixture, TweensThatCannotJoinAreRefusedAndKeepPlayingOnTheirOwn) {
    Engine::LogCapture log;
    float started = 0.0F;
    auto running = Linear(started, 1.0F, 0.1);
    // One step starts the tween, which is what makes it too late to join.
    Step();
    auto first = tweens.CreateSequence();
    first.Append(running);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A tween can join one sequence only, before it starts"));

    float shared = 0.0F;
    auto taken = Linear(shared, 1.0F, 0.1);
    first.Append(taken);
    auto second = tweens.CreateSequence();
    // The same warning is already in the log, so without clearing it the next check would pass on
    // the old entry.
    log.Clear();
    second.Append(taken);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A tween can join one sequence only, before it starts"));

    log.Clear();
    first.Append(first);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A sequence cannot contain itself"));
    second.Append(first);  // second now holds first...
    log.Clear();
    first.Append(second);  // ...so first cannot hold second
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A sequence cannot contain itself"));

    auto ended = Linear(shared, 2.0F, 0.1);
    ended.Kill();
    log.Clear();
    second.Append(ended);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A sequence cannot take a tween that has ended"));

    EXPECT_NEAR(second.Duration(), 0.1, 1e-9);  // only `taken`, through `first`
    // These frames carry `second` past its 0.1 s, so the next Append meets a sequence that has
    // ended.
    Step(5);
    log.Clear();
    float late = 0.0F;
    second.Append(Linear(late, 1.0F, 0.1));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nothing can be added to a sequence that has ended"));
    EXPECT_EQ(started, 1.0F);  // the refused tween finished on its own
    EXPECT_EQ(shared, 1.0F);
    Step(5);
    EXPECT_EQ(late, 1.0F);
}

TEST_F(SequenceFixture, TimingOfAnAddedTweenCountsUntilTheSequenceStarts) {
    Engine::LogCapture log;
    float v = 0.0F;
    auto tween = Linear(v, 1.0F, 0.1);
    auto sequence = tweens.CreateSequence().Append(tween).AppendCallback([this] { Note("after"); });
    // Changing the tween after it was appended moves what follows it: 0.05 + 2 * 0.1 = 0.25 s, and
    // the callback shifts there from 0.1 s.
    tween.SetLoops(2).SetDelay(0.05);
    EXPECT_NEAR(sequence.Duration(), 0.25, 1e-9);
    Step();
    // Five loops would put the callback at 0.55 s. That it still runs in frame 13 shows that the
    // late change was ignored, as were the kill and the added interval.
    tween.SetLoops(5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The timing of a tween cannot change once it or its sequence has started"));
    tween.Kill();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A tween inside a sequence is controlled through its sequence"));
    log.Clear();
    sequence.AppendInterval(1.0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nothing can be added to a sequence that has started"));
    Step(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"after 13"}));  // 0.26 s: the first frame past 0.25 s
    EXPECT_EQ(v, 1.0F);
}

TEST_F(SequenceFixture, TweenLoopingForEverPlaysOnceInsideASequence) {
    Engine::LogCapture log;
    float v = 0.0F;
    // An endless tween would give the sequence no end, so it is cut to one pass and the sequence
    // finishes after 0.1 s.
    auto sequence = tweens.CreateSequence().Append(Linear(v, 1.0F, 0.1).SetLoops(Engine::Tween::Forever));
    Step(5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot loop for ever; it plays once"));
    EXPECT_EQ(v, 1.0F);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceFixture, DelayOfTheSequenceComesBeforeEverything) {
    auto sequence = tweens.CreateSequence().AppendCallback([this] { Note("begin"); }).Append(Probe("A", 0.04)).SetDelay(0.1);
    // Four frames make 0.08 s, still inside the delay of 0.1 s. Frame 5 reaches it exactly, and
    // both the callback and the probe begin there.
    Step(4);
    EXPECT_TRUE(journal.empty());
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin 5", "A start 5", "A complete 7"}));
    EXPECT_FALSE(sequence.IsActive());
}
