/*
 * Runs tweens bound to scene objects through the frame loop instead of updating the manager by
 * hand. The fixture adds a TweenRunner to an object of its own, and from then on a FrameDriver
 * step is what moves the tweens. The tests cover transform tweens in world and local space, paths,
 * punches, links to objects and components, and the split between game time and real time. A link
 * ties a tween to an owner: destroying that owner ends the tween, and tweens can be killed or
 * completed by owner. Tint stands in for a component whose colour is reached through getter and
 * setter callbacks.
 */
#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::Ease;
using Engine::GameObject;
using Engine::TweenHandle;
using Engine::Vector2;
using Engine::Vector3;

// A component owning a colour, as a sprite would.
class Tint final : public Engine::Component {
public:
    Color Value = Color::White();
};

// Compares axis by axis within 1e-4, since positions part-way along a path carry rounding; `what`
// names the moment in the failure text.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.X, expected.X, 1e-4F) << what;
    EXPECT_NEAR(actual.Y, expected.Y, 1e-4F) << what;
    EXPECT_NEAR(actual.Z, expected.Z, 1e-4F) << what;
}

// The real frame loop with the runner on a kept object; frames of 0.02 s.
struct SceneTweenFixture : ::testing::Test {
    Engine::TweenManager tweens;  // first: it outlives the scene, as in the game
    Engine::Application app;
    Engine::ManualClock clock;
    // Built from app, and the frame driver below from scene and clock. Members are constructed in
    // the order of declaration, so these lines cannot be reordered freely.
    Engine::Scene scene{app};
    Engine::FrameDriver frames{scene, clock};

    // Without this runner the frames would pass and no tween would move, since the tests here do
    // not call Update on the manager.
    SceneTweenFixture() { scene.CreateGameObject("Tweens").AddComponent<Engine::TweenRunner>(tweens); }

    void Step(int count = 1, double delta = 0.02) {
        for (int i = 0; i < count; ++i) {
            frames.Step(delta);
        }
    }
};

}  // namespace

TEST_F(SceneTweenFixture, TransformTweensDriveTheirObjectInWorldOrLocalSpace) {
    // A row starts one tween and says how to recognise its end. The objects sit under a parent at
    // (1, 1), which keeps world and local targets apart: moving to world (2, 4) ends at local (1,
    // 3), and MoveY to -1 ends at local y -2. The single-axis rows also check that the other axis
    // stays as it was.
    struct Case {
        const char* Name;
        std::function<TweenHandle(GameObject&)> Start;
        std::function<bool(const GameObject&)> IsDone;
    };
    const Case cases[] = {
        {"Move",
         [&](GameObject& o) {
             return tweens.Move(o, {2, 4, 0}, 0.1);
         },
         [](const GameObject& o) {
             return o.GetTransform().LocalPosition() == Vector3{1, 3, 0};
         }},  // the parent sits at (1, 1)
        {"MoveX", [&](GameObject& o) { return tweens.MoveX(o, 3, 0.1); },
         [](const GameObject& o) {
             return o.GetTransform().Position() == Vector3{3, 1, 0};
         }},
        {"MoveY", [&](GameObject& o) { return tweens.MoveY(o, -1, 0.1); },
         [](const GameObject& o) {
             return o.GetTransform().LocalPosition() == Vector3{0, -2, 0};
         }},
        {"LocalMove",
         [&](GameObject& o) {
             return tweens.LocalMove(o, {2, 4, 1}, 0.1);
         },
         [](const GameObject& o) {
             return o.GetTransform().LocalPosition() == Vector3{2, 4, 1};
         }},
        {"LocalMoveX", [&](GameObject& o) { return tweens.LocalMoveX(o, 1, 0.1).SetEase(Ease::InSine); },
         [](const GameObject& o) {
             return o.GetTransform().LocalPosition() == Vector3{1, 0, 0};
         }},
        {"LocalMoveY", [&](GameObject& o) { return tweens.LocalMoveY(o, 5, 0.1); },
         [](const GameObject& o) {
             return o.GetTransform().LocalPosition() == Vector3{0, 5, 0};
         }},
        {"Scale", [&](GameObject& o) { return tweens.Scale(o, 2.0F, 0.1); },
         [](const GameObject& o) {
             return o.GetTransform().LocalScale() == Vector2{2, 2};
         }},
        {"Scale mirrored",
         [&](GameObject& o) {
             return tweens.Scale(o, Vector2{-1, 1}, 0.1).SetEase(Ease::OutBack);
         },
         [](const GameObject& o) {
             return o.GetTransform().LocalScale() == Vector2{-1, 1};
         }},
        {"ScaleX", [&](GameObject& o) { return tweens.ScaleX(o, 0.5F, 0.1); },
         [](const GameObject& o) {
             return o.GetTransform().LocalScale() == Vector2{0.5F, 1};
         }},
        {"ScaleY", [&](GameObject& o) { return tweens.ScaleY(o, 0.0F, 0.1); },
         [](const GameObject& o) {
             return o.GetTransform().LocalScale() == Vector2{1, 0};
         }},
        {"Rotate", [&](GameObject& o) { return tweens.Rotate(o, 90.0F, 0.1); },
         [](const GameObject& o) { return o.GetTransform().LocalRotation() == 90.0F; }},
    };
    auto& parent = scene.CreateGameObject("board");
    parent.GetTransform().SetLocalPosition({1, 1, 0});
    for (const auto& c : cases) {
        auto& object = scene.CreateGameObject(c.Name, &parent);
        auto tween = c.Start(object);
        // 0.04 s of 0.1 s. The end condition has to be false here, which catches both a tween that
        // jumps at once and a condition that was true from the beginning.
        Step(2);
        EXPECT_FALSE(c.IsDone(object)) << c.Name << " mid-way";
        EXPECT_TRUE(tweens.IsTweening(object)) << c.Name;
        // Six frames are 0.12 s, just past the end. The end conditions compare exactly, so the
        // last step has to write the target itself.
        Step(4);
        EXPECT_TRUE(c.IsDone(object)) << c.Name;
        EXPECT_FALSE(tween.IsActive()) << c.Name;
        EXPECT_FALSE(tweens.IsTweening(object)) << c.Name;
    }
}

TEST_F(SceneTweenFixture, PathGoesThroughItsPointsAtConstantSpeed) {
    auto& piece = scene.CreateGameObject("piece");
    // The way from the object's own position to the first point counts too: 1 unit, then 3 units
    // up. With no ease set a path runs evenly: 0.1 s covers 1 unit, where an OutQuad curve would
    // already have covered 1.75.
    tweens.Path(piece, {{1, 0, 0}, {1, 3, 0}}, 0.4);  // 4 units in 0.4 s
    Step(5);
    ExpectNear(piece.GetTransform().Position(), {1, 0, 0}, "after 0.1 s");
    Step(5);
    ExpectNear(piece.GetTransform().Position(), {1, 1, 0}, "after 0.2 s");
    Step(10);
    ExpectNear(piece.GetTransform().Position(), {1, 3, 0}, "at the end");
}

TEST_F(SceneTweenFixture, HandPathLoopStartsEveryRoundAtTheFirstPoint) {
    auto& hand = scene.CreateGameObject("hand");
    hand.GetTransform().SetPosition({5, 5, 0});
    const std::vector<Vector3> path{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    GameObject* handObject = &hand;
    // The callback puts the hand on the first point before the path reads its start, so the
    // lead-in has no length and 3 s cover exactly 4 units. Starting from (5, 5) instead would add
    // a stretch to the path and change its speed.
    tweens.CreateSequence()
        .AppendCallback([handObject, first = path.front()] { handObject->GetTransform().SetPosition(first); })
        .Append(tweens.Path(hand, path, 3.0))
        .SetLoops(Engine::Tween::Forever)
        .SetLink(hand);
    // 1.5 s at 4/3 units per second is 2 units, the corner at (2, 0).
    Step(30, 0.05);
    ExpectNear(hand.GetTransform().Position(), {2, 0, 0}, "half-way through the first round");
    // 3.75 s in all, 0.75 s into the second round, so 1 unit from the first point.
    Step(45, 0.05);
    ExpectNear(hand.GetTransform().Position(), {1, 0, 0}, "a quarter into the second round");
}

TEST_F(SceneTweenFixture, PunchScaleReachesThePunchAndSettlesOnTheOriginalScale) {
    auto& button = scene.CreateGameObject("button");
    float highest = 0.0F;
    // The punch is added to the scale: 1 + 1.2 gives the peak of 2.2. The peak is sampled once per
    // frame, so the tight tolerance below holds only while a frame lands on it; another step
    // length could miss it.
    tweens.PunchScale(button, {1.2F, 1.2F}, 0.5, 10, 1.0F).OnUpdate([&] {
        highest = std::max(highest, button.GetTransform().LocalScale().X);
    });
    Step(20, 0.025);
    EXPECT_NEAR(highest, 2.2F, 1e-4F);
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vector2{1, 1}));
}

TEST_F(SceneTweenFixture, LightRotatesOnAndOnWithIncrementalLoops) {
    auto& light = scene.CreateGameObject("light");
    tweens.Rotate(light, 360.0F, 6.0).SetEase(Ease::Linear).SetLoops(Engine::Tween::Forever, Engine::LoopType::Incremental);
    // 9 s at 6 s per turn is one and a half turns. The angle keeps growing and is not wrapped, so
    // it reads 540; a restarting loop would read 180.
    Step(36, 0.25);
    EXPECT_NEAR(light.GetTransform().LocalRotation(), 540.0F, 1e-2F);
}

TEST_F(SceneTweenFixture, DestroyedObjectStopsItsTweensWithoutTouchingIt) {
    auto& piece = scene.CreateGameObject("piece");
    auto& tint = piece.AddComponent<Tint>();
    auto& flash = scene.CreateGameObject("flash");
    auto& flashTint = flash.AddComponent<Tint>();
    std::vector<std::string> journal;
    // Builds a callback that holds its own copy of the text, since it runs long after the call
    // that made it has returned.
    auto note = [&journal](std::string what) { return [&journal, what] { journal.push_back(what); }; };
    Tint* tintOnPiece = &tint;
    Tint* tintOnFlash = &flashTint;

    auto move = tweens.Move(piece, {5, 0, 0}, 0.2).OnComplete(note("move complete")).OnKill(note("move killed"));
    // A fade sees nothing but two functions, so SetLink is what tells the manager whose colour
    // they touch. The move below and above need no such call: they were given the object itself
    // when they were made.
    auto fade = tweens.Fade([tintOnPiece] { return tintOnPiece->Value; }, [tintOnPiece](Color c) { tintOnPiece->Value = c; }, 0.0F, 0.2)
                    .SetLink(tint)
                    .OnComplete(note("fade complete"))
                    .OnKill(note("fade killed"));
    auto sequence = tweens.CreateSequence()
                        .Append(tweens.Scale(piece, 2.0F, 0.2))
                        .AppendCallback(note("sequence callback"))
                        .SetLink(piece)
                        .OnKill(note("sequence killed"));
    auto other = tweens.Fade([tintOnFlash] { return tintOnFlash->Value; }, [tintOnFlash](Color c) { tintOnFlash->Value = c; }, 0.0F, 0.2)
                     .SetLink(flashTint)
                     .OnKill(note("flash fade killed"));

    // 0.04 s of 0.2 s, so all four are still running when their owners go.
    Step(2);
    scene.Destroy(piece);      // gone at the end of the next frame
    scene.Destroy(flashTint);  // only the component: its object stays
    Step();
    Step(20);  // would write into freed memory if anything still touched them
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(other.IsActive());
    // Sorted because the order in which separate tweens are killed is not part of what is checked.
    // The missing "complete" and "sequence callback" entries matter as much as those present:
    // losing the owner does not count as finishing.
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (std::vector<std::string>{"fade killed", "flash fade killed", "move killed", "sequence killed"}));
    EXPECT_EQ(tweens.TweenCount(), 0);
    EXPECT_EQ(tweens.SequenceCount(), 0);
}

TEST_F(SceneTweenFixture, TweensOfOneObjectAreKilledOrFinishedTogether) {
    auto& left = scene.CreateGameObject("left");
    auto& tint = left.AddComponent<Tint>();
    auto& right = scene.CreateGameObject("right");
    Tint* tintOnLeft = &tint;
    int moves = 0;
    tweens.Move(left, {1, 0, 0}, 0.2);
    auto fade =
        tweens.Fade([tintOnLeft] { return tintOnLeft->Value; }, [tintOnLeft](Color c) { tintOnLeft->Value = c; }, 0.0F, 0.2).SetLink(tint);
    tweens.Move(right, {0, 1, 0}, 0.2).OnComplete([&] { ++moves; });
    tweens.Scale(right, 3.0F, 0.2).OnComplete([&] { ++moves; });
    Step(2);

    // Asking by component leaves the tweens of its object alone, so the move of `left` goes on
    // until the object itself is named.
    EXPECT_EQ(tweens.KillTweensOf(tint), 1);  // the component's only
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(tweens.IsTweening(left));
    EXPECT_EQ(tweens.KillTweensOf(left), 1);
    EXPECT_FALSE(tweens.IsTweening(left));
    const Vector3 stoppedAt = left.GetTransform().Position();

    // Finishing the moves of a view runs their completion, so nothing waits for them for ever.
    EXPECT_EQ(tweens.CompleteTweensOf(right), 2);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(right.GetTransform().Position(), (Vector3{0, 1, 0}));
    EXPECT_EQ(right.GetTransform().LocalScale(), (Vector2{3, 3}));
    // These frames go well past the 0.2 s of the move; had it survived the kill, x would have
    // reached 1.
    Step(10);
    EXPECT_EQ(left.GetTransform().Position(), stoppedAt);
    EXPECT_GT(stoppedAt.X, 0.0F);
    EXPECT_LT(stoppedAt.X, 1.0F);
}

TEST_F(SceneTweenFixture, FadeChangesOnlyTheAlphaOfTheColour) {
    auto& sprite = scene.CreateGameObject("sprite");
    auto& tint = sprite.AddComponent<Tint>();
    Tint* target = &tint;
    // The setter writes a whole colour, so the tween must read the current one at each step and
    // replace just its alpha. Writing back a colour remembered from the start would undo the
    // change of R made half-way.
    tweens.Fade([target] { return target->Value; }, [target](Color c) { target->Value = c; }, 0.2F, 0.1)
        .SetLink(tint)
        .SetEase(Ease::Linear);
    Step(2);
    tint.Value.R = 0.5F;  // someone else recolours it mid-fade
    Step(3);
    EXPECT_EQ(tint.Value, (Color{0.5F, 1.0F, 1.0F, 0.2F}));
}

TEST_F(SceneTweenFixture, RunnerUsesRealTimeForUnscaledTweensWhenTheGameIsStopped) {
    auto& scaled = scene.CreateGameObject("scaled");
    auto& unscaled = scene.CreateGameObject("unscaled");
    tweens.MoveX(scaled, 1, 0.1).SetEase(Ease::Linear);
    tweens.MoveX(unscaled, 1, 0.1).SetEase(Ease::Linear).SetUnscaled();
    // A time scale of 0 stops game time while the frames and real time go on.
    scene.GetMutableTime().SetTimeScale(0.0);
    Step(5);
    EXPECT_EQ(scaled.GetTransform().Position().X, 0.0F);
    EXPECT_EQ(unscaled.GetTransform().Position().X, 1.0F);
    scene.GetMutableTime().SetTimeScale(1.0);
    // 0.04 s of game time, four tenths of the way. The stopped frames are not made up for
    // afterwards.
    Step(2);
    EXPECT_NEAR(scaled.GetTransform().Position().X, 0.4F, 1e-4F);
}
