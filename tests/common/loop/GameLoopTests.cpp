/*
 * Checks when a game loop component raises TickFixed, Tick and LateTick, by stepping frames with a
 * hand-driven clock and comparing journals of strings. Handlers push one word per event, so a
 * single vector comparison proves both the number of events and their order. The expected journals
 * show that nothing arrives until the loop is both initialised and running, that the fixed event
 * needs no mask bit, and that EveryFrame and AfterFrame gate Tick and LateTick separately.
 */
#include "common/loop/GameLoop.h"
#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes its own Update, so the journal shows where the loop's events fall in a frame.
class FrameWork final : public Engine::Component {
public:
    explicit FrameWork(std::vector<std::string>& journal) : _journal(journal) {}

protected:
    void Update() override { _journal.push_back("Update"); }

private:
    std::vector<std::string>& _journal;
};

struct GameLoopFixture : ::testing::Test {
    Engine::Application app;
    Engine::ManualClock clock;
    // Members are built in declaration order, and each line here uses earlier ones: the scene
    // takes app, the driver takes scene and clock, and the loop is added to the scene.
    Engine::Scene scene{app};
    Engine::FrameDriver frames{scene, clock};
    Common::GameLoop& loop = scene.CreateGameObject("App").AddComponent<Common::GameLoop>();
    std::vector<std::string> journal;
    // Declared after the journal, so it is destroyed first, while the journal its handlers write
    // to still exists.
    std::vector<Engine::Subscription> subscriptions;

    void Record() {
        subscriptions.push_back(loop.TickFixed().Subscribe([this](Common::IGameLoop& sender) {
            EXPECT_EQ(&sender, &loop);
            journal.push_back("TickFixed");
        }));
        subscriptions.push_back(loop.Tick().Subscribe([this](Common::IGameLoop& sender) {
            EXPECT_EQ(&sender, &loop);
            journal.push_back("Tick");
        }));
        subscriptions.push_back(loop.LateTick().Subscribe([this](Common::IGameLoop& sender) {
            EXPECT_EQ(&sender, &loop);
            journal.push_back("LateTick");
        }));
    }
    // One frame with exactly one fixed step in it.
    std::vector<std::string> Frame() {
        // Clearing first leaves just this frame's entries, and returning a copy keeps the result
        // unchanged when a later frame clears the journal.
        journal.clear();
        frames.Step(Engine::Time::FixedDeltaTime);
        return journal;
    }
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(GameLoopFixture, EventsFollowInitialisationRunningAndTheMask) {
    struct Case {
        const char* Name;
        bool Initialize;
        bool Run;
        Common::FlagUpdate Mask;
        Journal Expected;
    };
    const Case cases[] = {
        {"running but not initialised", false, true, Common::FlagUpdate::EveryFrame | Common::FlagUpdate::AfterFrame, {}},
        {"initialised but not running", true, false, Common::FlagUpdate::EveryFrame | Common::FlagUpdate::AfterFrame, {}},
        {"empty mask: fixed step only", true, true, Common::FlagUpdate::Undefined, {"TickFixed"}},
        {"start-up mask", true, true, Common::FlagUpdate::AfterFrame, {"TickFixed", "LateTick"}},
        {"every frame", true, true, Common::FlagUpdate::EveryFrame, {"TickFixed", "Tick"}},
        {"both", true, true, Common::FlagUpdate::EveryFrame | Common::FlagUpdate::AfterFrame, {"TickFixed", "Tick", "LateTick"}},
    };
    for (const auto& test : cases) {
        // Loops of earlier cases stay in the scene while later ones run, so each case has its own
        // loop and its own journal. The subscriptions come after that journal and are therefore
        // destroyed before it.
        auto& testLoop = scene.CreateGameObject(test.Name).AddComponent<Common::GameLoop>();
        Journal seen;
        auto a = testLoop.TickFixed().Subscribe([&](Common::IGameLoop&) { seen.push_back("TickFixed"); });
        auto b = testLoop.Tick().Subscribe([&](Common::IGameLoop&) { seen.push_back("Tick"); });
        auto c = testLoop.LateTick().Subscribe([&](Common::IGameLoop&) { seen.push_back("LateTick"); });
        if (test.Initialize) {
            testLoop.Initialize();
        }
        testLoop.SetMask(test.Mask);
        if (test.Run) {
            testLoop.Run();
        }
        frames.Step(Engine::Time::FixedDeltaTime);
        EXPECT_EQ(seen, test.Expected) << test.Name;
    }
}

TEST_F(GameLoopFixture, StartUpMaskNeverTicksPerFrameButTicksEveryFixedStep) {
    Record();
    loop.Initialize();
    loop.SetMask(Common::FlagUpdate::AfterFrame);
    loop.Run();
    journal.clear();
    frames.Step(3 * Engine::Time::FixedDeltaTime);  // one frame, three fixed steps
    // TickFixed follows elapsed time and LateTick follows frames, hence three against one. Tick is
    // absent because its bit is not in the mask.
    EXPECT_EQ(journal, (Journal{"TickFixed", "TickFixed", "TickFixed", "LateTick"}));
    journal.clear();
    // The previous step used up exactly three fixed steps, so half a step more does not reach the
    // next one.
    frames.Step(Engine::Time::FixedDeltaTime / 2);  // a frame with no fixed step
    EXPECT_EQ(journal, (Journal{"LateTick"}));
}

TEST_F(GameLoopFixture, LateTickComesAfterThePerFrameWorkOfComponentsAddedLater) {
    // Shares the journal with the loop's handlers. Its Update must land between Tick and LateTick,
    // which would fail if LateTick were raised straight after Tick.
    scene.CreateGameObject("View").AddComponent<FrameWork>(journal);
    Record();
    loop.Initialize();
    loop.SetMask(Common::FlagUpdate::EveryFrame | Common::FlagUpdate::AfterFrame);
    loop.Run();
    EXPECT_EQ(Frame(), (Journal{"TickFixed", "Tick", "Update", "LateTick"}));
}

TEST_F(GameLoopFixture, StopSilencesEverythingAndRunResumesWithoutInitialisingAgain) {
    Record();
    loop.Initialize();
    loop.SetMask(Common::FlagUpdate::AfterFrame);
    loop.Run();
    ASSERT_TRUE(loop.IsRun());
    loop.Stop();
    EXPECT_FALSE(loop.IsRun());
    // Even TickFixed is gone, which an empty mask does not silence.
    EXPECT_EQ(Frame(), Journal{});
    loop.Run();
    // LateTick is back without another SetMask, so the mask set before Stop still holds.
    EXPECT_EQ(Frame(), (Journal{"TickFixed", "LateTick"}));
    loop.SetMask(Common::FlagUpdate::Undefined);  // the mask is replaced, not merged
    EXPECT_EQ(Frame(), (Journal{"TickFixed"}));
}
