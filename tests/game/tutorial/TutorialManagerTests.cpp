/*
 * Runs a TutorialManager on short scripts with no game behind it, and checks when the tutorial
 * counts as active, which step is current and how often its end is announced. Scripts are built in
 * code from the step helpers, except for one read from a broken JSON file. The inventory count
 * under CompleteUid is the state both sides share: tests write it to stop or replay a tutorial,
 * and it must read 1 once a script has run out. Steps start in Initialize, so tests subscribe to
 * Completed before that call to catch an end that comes inside it.
 */
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "game/tutorial/ActionFactory.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/tutorial/TutorialWorld.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace Tessera::Tests {
namespace {

using Configs::ActionType;

class TutorialManagerTest : public ::testing::Test {
protected:
    // Builds the manager without starting it. The counter is subscribed here because a script can
    // end inside Initialize, and that end has to be counted too.
    Tutorial::TutorialManager& Make(std::vector<Configs::TutorialStepData> steps) {
        manager = std::make_unique<Tutorial::TutorialManager>(Configs::TutorialConfig(std::move(steps)), *world.config, world.profile,
                                                              world.bus, world.scene);
        completed = manager->Completed().Subscribe([this] { ++completions; });
        return *manager;
    }

    // Members are destroyed in reverse order: the subscription goes first, then the manager, and
    // last the world whose bus, scene and profile the manager was given.
    TutorialWorld world;
    std::unique_ptr<Tutorial::TutorialManager> manager;
    Engine::Subscription completed;
    int completions = 0;
};

TEST_F(TutorialManagerTest, StepOneStartsOnlyWhileTheTutorialIsNotComplete) {
    struct Case {
        const char* Name;
        int Count;
        bool IsActive;
    };
    // The 7 shows that the rule is "zero or not", not "equal to 1": a count the tutorial itself
    // would not write still means complete.
    for (const Case c : {Case{"a new player", 0, true}, Case{"complete", 1, false}, Case{"any other count", 7, false}}) {
        TutorialWorld fresh;
        fresh.SetComplete(c.Count);
        Tutorial::TutorialManager tutorial(Configs::TutorialConfig({Step(1, 2, {ShowMessage(1)}, {WaitNext()})}), *fresh.config,
                                           fresh.profile, fresh.bus, fresh.scene);
        int ends = 0;
        auto subscription = tutorial.Completed().Subscribe([&ends] { ++ends; });
        Engine::LogCapture log;
        tutorial.Initialize();
        EXPECT_EQ(tutorial.IsActiveTutorial(), c.IsActive) << c.Name;
        EXPECT_EQ(tutorial.IsStepRunning(), c.IsActive) << c.Name;
        // The overlay's id reads -1 as long as no message has been shown, so it also proves that
        // an inactive tutorial never ran its first action.
        EXPECT_EQ(fresh.Overlay->MessageId(), c.IsActive ? 1 : -1) << c.Name;
        EXPECT_EQ(ends, 0) << c.Name << ": nothing ended";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, c.IsActive ? "TUTOR INITIALIZE  active -True" : "TUTOR INITIALIZE  active -False"))
            << c.Name;
    }
}

TEST_F(TutorialManagerTest, CompletingMidStepEndsOnceAndTheStepStops) {
    // Step 2 shows message 2, so a wait that outlived the tutorial would change the overlay's id
    // from 0 on the next click and be noticed.
    auto& tutorial = Make({Step(1, 2, {ShowMessage(0)}, {WaitNext()}), Step(2, 3, {ShowMessage(2)}, {WaitNext()})});
    tutorial.Initialize();
    ASSERT_TRUE(tutorial.IsStepRunning());
    // The count is written from outside the manager, which must react within this very call: the
    // checks below follow with no frame in between.
    world.SetComplete(1);
    EXPECT_FALSE(tutorial.IsActiveTutorial());
    EXPECT_FALSE(tutorial.IsStepRunning());
    EXPECT_EQ(completions, 1);
    world.ClickNext();
    EXPECT_EQ(world.Overlay->MessageId(), 0) << "the disposed wait started nothing";
    // The count changes a second time, from 1 to 2, which would raise Completed again if the
    // manager still listened.
    world.SetComplete(2);
    EXPECT_EQ(completions, 1) << "the inventory is no longer watched";

    // A replay from the menu starts over from step 1.
    world.SetComplete(0);
    // The same manager is initialized twice. It has to drop the id it stopped at and wait for
    // clicks again.
    tutorial.Initialize();
    EXPECT_TRUE(tutorial.IsActiveTutorial());
    EXPECT_EQ(tutorial.CurrentStepId(), 1);
    world.ClickNext();
    EXPECT_EQ(tutorial.CurrentStepId(), 2);
    EXPECT_EQ(world.Overlay->MessageId(), 2);
}

TEST_F(TutorialManagerTest, StepsFollowTheirNextIdsAndAnIdWithNoStepEndsTheTutorial) {
    // Step 2 has nothing to do: it completes at once and step 3 starts in the same call.
    auto& tutorial = Make({Step(1, 2, {ShowMessage(0)}, {WaitNext()}), Step(2, 3, {}), Step(3, 4, {ShowMessage(1)}, {WaitNext()})});
    tutorial.Initialize();
    EXPECT_EQ(tutorial.CurrentStepId(), 1);
    world.ClickNext();
    EXPECT_EQ(tutorial.CurrentStepId(), 3);
    EXPECT_EQ(world.Overlay->MessageId(), 1);
    EXPECT_EQ(completions, 0);
    world.ClickNext();
    // No step has id 4. The id still becomes current, and reaching it is what marks the tutorial
    // complete and raises Completed.
    EXPECT_EQ(tutorial.CurrentStepId(), 4);
    EXPECT_EQ(world.Count(world.CompleteUid()), 1);
    EXPECT_FALSE(tutorial.IsActiveTutorial());
    EXPECT_EQ(completions, 1);
}

TEST_F(TutorialManagerTest, ALoopOfStepsEndsTheTutorialInsteadOfTrappingThePlayer) {
    struct Case {
        const char* Name;
        std::vector<Configs::TutorialStepData> Steps;
        int Clicks;
    };
    // Clicks is the number of waits to pass before an id repeats: none for 1, 2, 1 without waits,
    // one for 1, 1, and two when both steps of the loop wait for the button.
    const std::vector<Case> cases = {
        {"steps with nothing to wait for", {Step(1, 2, {}), Step(2, 1, {})}, 0},
        {"a step that names itself", {Step(1, 1, {ShowMessage(0)}, {WaitNext()})}, 1},
        {"back to an earlier step", {Step(1, 2, {ShowMessage(0)}, {WaitNext()}), Step(2, 1, {ShowMessage(1)}, {WaitNext()})}, 2},
    };
    for (const auto& c : cases) {
        TutorialWorld fresh;
        Tutorial::TutorialManager tutorial(Configs::TutorialConfig(c.Steps), *fresh.config, fresh.profile, fresh.bus, fresh.scene);
        int ends = 0;
        auto subscription = tutorial.Completed().Subscribe([&ends] { ++ends; });
        Engine::LogCapture log;
        tutorial.Initialize();
        for (int i = 0; i < c.Clicks; ++i) {
            // Checked before each click, so the tutorial may end on the last click only and not on
            // an earlier one.
            EXPECT_TRUE(tutorial.IsActiveTutorial()) << c.Name;
            fresh.ClickNext();
        }
        EXPECT_FALSE(tutorial.IsActiveTutorial()) << c.Name;
        EXPECT_EQ(ends, 1) << c.Name;
        EXPECT_EQ(fresh.Count(fresh.CompleteUid()), 1) << c.Name;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U) << c.Name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "comes round again: the tutorial ends here")) << c.Name;
    }
}

TEST_F(TutorialManagerTest, LockedCellsRefuseACaptureUntilTheNextLockReplacesThem) {
    // The script is empty and Initialize is not called: the locks work without a running step.
    auto& tutorial = Make({});
    for (int cell : {0, 5, 79}) {
        EXPECT_TRUE(tutorial.CanCapture(cell)) << "no lock set: " << cell;
    }
    tutorial.LockCells({3, 4});
    EXPECT_FALSE(tutorial.CanCapture(3));
    EXPECT_FALSE(tutorial.CanCapture(4));
    EXPECT_TRUE(tutorial.CanCapture(5));
    // A new lock replaces the old one instead of adding to it, so 3 becomes free again when only 5
    // is named.
    tutorial.LockCells({5});
    EXPECT_TRUE(tutorial.CanCapture(3));
    EXPECT_FALSE(tutorial.CanCapture(5));
    tutorial.LockCells({});
    EXPECT_TRUE(tutorial.CanCapture(5)) << "an empty lock locks nothing";
}

TEST_F(TutorialManagerTest, KindsWithNoActionAreRejectedAndTheStepGoesOn) {
    // The message stands between two kinds that have no action, so it shows only if the first
    // rejection does not stop the list.
    auto& tutorial = Make({Step(1, 2, {Act(ActionType::WaitTap), ShowMessage(2), Act(ActionType::LockUIControls)}, {WaitNext()})});
    Tutorial::ActionFactory factory(world.bus, world.scene, world.profile, tutorial);
    for (const auto type : {ActionType::Undefined, ActionType::WaitTap, ActionType::LockUIControls, ActionType::LockNumbersPanel,
                            ActionType::WaitDraft, ActionType::WaitLongTap}) {
        Engine::LogCapture log;
        EXPECT_EQ(factory.Create(type, "{}"), nullptr) << Configs::ActionTypeName(type);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Error : invalid action type " + std::string(Configs::ActionTypeName(type))));
    }
    // These kinds must also accept "{}", which means that no argument of theirs may be required to
    // create the action.
    for (const auto type : {ActionType::WaitOpenWindow, ActionType::Message, ActionType::DraggAndDrop, ActionType::WaitAction,
                            ActionType::WaitClosedWindow, ActionType::WriteFinish, ActionType::Merge}) {
        EXPECT_NE(factory.Create(type, "{}"), nullptr) << Configs::ActionTypeName(type);
    }

    // Opened after the factory loops, so the WaitTap error found below can only come from the
    // script run by Initialize.
    Engine::LogCapture log;
    tutorial.Initialize();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Error : invalid action type WaitTap"));
    EXPECT_EQ(world.Overlay->MessageId(), 2) << "the message after the rejected action ran";
    EXPECT_TRUE(tutorial.IsStepRunning());
}

TEST_F(TutorialManagerTest, AnEmptyScriptEndsTheTutorialAtOnce) {
    auto& tutorial = Make({});
    // With no step 1 to start, Initialize itself writes the completion count and raises Completed.
    tutorial.Initialize();
    EXPECT_FALSE(tutorial.IsActiveTutorial());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.Count(world.CompleteUid()), 1);
}

TEST_F(TutorialManagerTest, ABrokenScriptEndsTheTutorialSoTheFirstGameIsANormalOne) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Configs");
    // The stream is a temporary that closes at the end of this statement, so the file is fully
    // written before Load reads it.
    std::ofstream(folder.Path() / "Configs" / "TutorialConfig.json")
        << R"({"_steps": [{"_stepId": 1, "_actionTypesBefore": [{"_actionType": 40}]}]})";
    Engine::Resources resources(folder.Path());
    // Opened before Load and kept through Initialize, so the single error counted at the end
    // covers both loading and starting.
    Engine::LogCapture log;
    manager = std::make_unique<Tutorial::TutorialManager>(Configs::TutorialConfig::Load(resources), *world.config, world.profile, world.bus,
                                                          world.scene);
    completed = manager->Completed().Subscribe([this] { ++completions; });
    manager->Initialize();
    EXPECT_FALSE(manager->IsActiveTutorial());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.Count(world.CompleteUid()), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U);
}

}  // namespace
}  // namespace Tessera::Tests
