/*
 * Checks each tutorial action in isolation, without a real board. A test builds an action from a
 * script argument and starts it through the fixture, then feeds it window notices, overlay clicks
 * or tween time by hand and compares the number of done notices. The overlay, scene, bus and
 * profile come from one shared world, so an object added or switched off halfway through a test
 * stays that way until the test ends, and the order of its blocks matters. The last two tests
 * leave the actions aside and check the JSON model behind them and the overlay's moving hand.
 */
#include "common/messages/WindowMessages.h"
#include "common/windows/IWindow.h"
#include "common/windows/WindowType.h"
#include "engine/core/LogCapture.h"
#include "game/messages/TutorialMessages.h"
#include "game/tutorial/TutorialDraggAndDropAction.h"
#include "game/tutorial/TutorialDraggAndDropModel.h"
#include "game/tutorial/TutorialMergeAction.h"
#include "game/tutorial/TutorialMessageAction.h"
#include "game/tutorial/TutorialModeModel.h"
#include "game/tutorial/TutorialWaitEventAction.h"
#include "game/tutorial/WaitCloseWindowAction.h"
#include "game/tutorial/WaitOpenWindowAction.h"
#include "game/tutorial/WriteFinishTutorialAction.h"
#include "game/ui/UIGameOverView.h"
#include "game/ui/UIGameView.h"
#include "game/ui/WindowTypes.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/game/tutorial/TutorialWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The actions over a scene, the bus and a bare overlay. The guided moves on a
// real board are played in TutorialPlayThroughTests.

namespace Tessera::Tests {
namespace {

// A window that is only a name, for the open and close notices.
class NamedWindow final : public Common::IWindow {
public:
    explicit NamedWindow(Common::WindowType type) : _type(std::move(type)) {}
    const Common::WindowType& TypeWindow() const override { return _type; }
    bool IsModal() const override { return false; }
    // Both subscribe calls drop the callback they are given, so a wait can learn of this window
    // only through the messages on the bus.
    Engine::Subscription SubscribeClosingWindow(std::function<void(IWindow&)>) override { return {}; }
    Engine::Subscription SubscribeClosedWindow(std::function<void(IWindow&, Common::WindowResult)>) override { return {}; }
    void Initialize(const std::shared_ptr<const Common::BaseWindowModel>&) override {}
    void Close(Common::WindowResult) override {}

private:
    Common::WindowType _type;
};

class TutorialActionsTest : public ::testing::Test {
protected:
    // Starts the action and counts its done notices.
    void Start(Common::Command& action) {
        // The order matters: an action may finish inside Do, so the counter is cleared and the
        // subscription made first, or that notice would be lost. The subscription is kept in the
        // fixture because waits finish later, after this function has returned.
        done = 0;
        subscription = action.Done().Subscribe([this](Common::ICommand&) { ++done; });
        action.Do({});
    }

    TutorialWorld world;
    Engine::Subscription subscription;
    // A count and not a flag, so that an action reporting done twice shows up as 2.
    int done = 0;
    NamedWindow game{UI::WindowTypes::Game()};
    NamedWindow gameOver{UI::WindowTypes::GameOver()};
};

TEST_F(TutorialActionsTest, TheOpenWaitMatchesTheShortNameAndIsDoneAtOnceOverTheGameScreen) {
    struct Case {
        const char* Argument;
        bool IsDone;
    };
    // The short name has to match whole and in the same case; the qualified name, which the close
    // wait requires, is refused here.
    for (const Case c : {Case{"UIGameController", true}, Case{"Tessera::UI::UIGameController", false}, Case{"uigamecontroller", false}}) {
        Tutorial::WaitOpenWindowAction wait(c.Argument, world.bus, world.scene);
        Start(wait);
        // The scene has no game view yet, so starting the wait must not finish it.
        EXPECT_EQ(done, 0) << c.Argument;
        world.bus.Publish<::Messages::UIOpenedWindowMessage>(gameOver);
        world.bus.Publish<::Messages::UIOpenedWindowMessage>(game);
        world.bus.Publish<::Messages::UIOpenedWindowMessage>(game);
        EXPECT_EQ(done, c.IsDone ? 1 : 0) << c.Argument << ": done once, on the match";
    }
    // With the game view in the scene the wait ends inside Start, before any message and whatever
    // name it was given. This has to stay below the loop, whose cases expect 0 right after the
    // start.
    world.scene.CreateGameObject("UIGameView").AddComponent<UI::UIGameView>();
    Tutorial::WaitOpenWindowAction anyName("UIWhatever", world.bus, world.scene);
    Start(anyName);
    EXPECT_EQ(done, 1);
}

TEST_F(TutorialActionsTest, TheCloseWaitMatchesTheQualifiedNameAndIsDoneAtOnceOverTheGameOverScreen) {
    // The reverse of the open wait: here the qualified name matches and the short one does not, so
    // an argument cannot be moved from one kind of wait to the other unchanged.
    for (const auto& [argument, isDone] :
         {std::pair{"Tessera::UI::UIGameOverController", true}, std::pair{"UIGameOverController", false}}) {
        Tutorial::WaitCloseWindowAction wait(argument, world.bus, world.scene);
        Start(wait);
        // Another window closing first must leave the wait running; of the two matching notices
        // after it, only the first may count.
        world.bus.Publish<::Messages::UIClosedWindowMessage>(game, Common::WindowResult::Back);
        EXPECT_EQ(done, 0) << argument;
        world.bus.Publish<::Messages::UIClosedWindowMessage>(gameOver, Common::WindowResult::Back);
        world.bus.Publish<::Messages::UIClosedWindowMessage>(gameOver, Common::WindowResult::Back);
        EXPECT_EQ(done, isDone ? 1 : 0) << argument;
    }
    // Here it is the game over view in the scene, not the argument, that ends the wait inside
    // Start.
    world.scene.CreateGameObject("UIGameOverView").AddComponent<UI::UIGameOverView>();
    Tutorial::WaitCloseWindowAction anyName("", world.bus, world.scene);
    Start(anyName);
    EXPECT_EQ(done, 1);
}

TEST_F(TutorialActionsTest, AMessageShowsItsPictureAndButtonsAndHidesTheHand) {
    // Shown beforehand so that the check below proves the message hid the hand, not that it was
    // never up.
    world.Overlay->ShowHand(true);
    Tutorial::TutorialMessageAction message(R"({"MessageId":2,"IsShowNextButton":true,"IsShow20":false,"Position":{"x":3,"y":4}})",
                                            world.scene);
    Start(message);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(world.Overlay->IsBalloonShown());
    EXPECT_EQ(world.Overlay->MessageId(), 2);
    EXPECT_EQ(world.scene.FindObjectOfType<Engine::Label>()->Text(), "message_2") << "a text id missing from the table shows as itself";
    EXPECT_TRUE(world.Overlay->IsNextButtonShown());
    EXPECT_FALSE(world.Overlay->IsImage20Shown());
    EXPECT_FALSE(world.Overlay->IsHandShown());

    // An id with no picture keeps the balloon as it was; the message is still done.
    Engine::LogCapture log;
    // The flags are applied even when the picture is missing: the 20 image comes on, and the Next
    // button, left out of this JSON, falls back to false and goes off, while the message id stays
    // 2.
    Tutorial::TutorialMessageAction missing(R"({"MessageId":9,"IsShow20":true})", world.scene);
    Start(missing);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(world.Overlay->MessageId(), 2);
    EXPECT_TRUE(world.Overlay->IsImage20Shown());
    EXPECT_FALSE(world.Overlay->IsNextButtonShown());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Tutorial message 9 does not exist"));

    // Without an overlay there is nothing to show, and nothing to wait for.
    world.Overlay->GetGameObject().SetActive(false);
    Tutorial::TutorialMessageAction unseen(R"({"MessageId":0})", world.scene);
    Start(unseen);
    EXPECT_EQ(done, 1);
}

TEST_F(TutorialActionsTest, TheNextWaitEndsOnTheNextButtonOnlyAndNeverWithoutAnOverlay) {
    Tutorial::TutorialWaitEventAction wait(R"({"Mode":"tap","LockFlags":33,"HandRotate":1.5,"HandEndOffset":{"x":1,"y":2}})", world.scene);
    // The arguments are parsed by the constructor, so the model can be read before the action is
    // started.
    EXPECT_EQ(wait.Model().Mode, "tap");
    EXPECT_EQ(wait.Model().LockFlags, 33);
    EXPECT_FLOAT_EQ(wait.Model().HandRotate, 1.5F);
    EXPECT_FLOAT_EQ(wait.Model().HandEndOffset.Y, 2.0F);
    Start(wait);
    // Skip all is a different signal of the same overlay, and this wait must not take it for Next.
    world.Overlay->SkipAllClick.Raise();
    EXPECT_EQ(done, 0);
    world.ClickNext();
    world.ClickNext();
    EXPECT_EQ(done, 1);

    // Switching off the overlay's object is enough for the action to find none. It then warns and
    // finishes, since no click could ever end the wait.
    world.Overlay->GetGameObject().SetActive(false);
    Engine::LogCapture log;
    Tutorial::TutorialWaitEventAction alone("{}", world.scene);
    Start(alone);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No tutorial overlay"));
}

TEST_F(TutorialActionsTest, TheFinishWriteMarksThePassAndLeavesTheTutorialRunning) {
    Tutorial::WriteFinishTutorialAction finish(world.profile);
    Start(finish);
    EXPECT_EQ(done, 1);
    // Two separate marks: this action writes only the passed one. The complete mark stays at 0
    // here, and a skipped tutorial ends up the other way round, complete but not passed.
    EXPECT_EQ(world.Count("IsPassFirstTutorial"), 1);
    EXPECT_EQ(world.Count(world.CompleteUid()), 0);
}

TEST_F(TutorialActionsTest, AGuidedMoveThatCannotBeMadeLocksItsCellsLogsAndIsDone) {
    Tutorial::TutorialManager tutorial(Configs::TutorialConfig(), *world.config, world.profile, world.bus, world.scene);
    // Recording begins before the first move and is read once after all eight runs, four cases for
    // each of the two actions.
    MessageRecorder hands(world.bus);
    hands.Record<Messages::TutorialHandAnimateMessage>();
    struct Case {
        const char* Name;
        const char* Arguments;
        const char* Logged;
    };
    // The first three cases all end with an empty hand path, because unreadable text gives a
    // default model, hence the same error. The last has a path but no game view in the scene to
    // play it on.
    for (const Case c : {Case{"no path", R"({"LockedCells":[1,2],"MergeIndex":3})", "Error path==null or empty"},
                         Case{"an empty object", "{}", "Error path==null or empty"}, Case{"not JSON", "[1,", "Error path==null or empty"},
                         Case{"no game screen", R"({"HandPath":[2,3],"LockedCells":[1,2],"MergeIndex":3})", "No game screen"}}) {
        for (const bool isMerge : {false, true}) {
            Engine::LogCapture log;
            std::unique_ptr<Common::Command> move;
            if (isMerge) {
                move = std::make_unique<Tutorial::TutorialMergeAction>(tutorial, nullptr, world.bus, world.scene, c.Arguments);
            } else {
                move = std::make_unique<Tutorial::TutorialDraggAndDropAction>(tutorial, nullptr, world.bus, world.scene, c.Arguments);
            }
            // An earlier lock for the move to replace. With LockedCells [1,2], cell 2 becomes
            // locked and 7 free; with no list in the arguments both are free, so an empty list
            // also clears the old lock.
            tutorial.LockCells({7});
            Start(*move);
            // A move that fails still reports done, so whatever waits on it can go on.
            EXPECT_EQ(done, 1) << c.Name;
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.Logged)) << c.Name;
            const bool isLocked = std::string(c.Arguments).find("LockedCells") != std::string::npos;
            EXPECT_EQ(tutorial.CanCapture(2), !isLocked) << c.Name << ": the lock is applied first";
            EXPECT_TRUE(tutorial.CanCapture(7)) << c.Name << ": and replaces the one before";
        }
    }
    EXPECT_TRUE(hands.Messages().empty()) << "no hand for a move that cannot be made";
}

TEST_F(TutorialActionsTest, TheModelsReadTheirMembersAndKeepDefaultsForTheRest) {
    // A number written as a string, "2", is read as 2, and the unknown member Extra is ignored.
    const auto full = Tutorial::TutorialDraggAndDropModel::FromJson(
        R"({"MessageId":4,"HandPath":[66,67,68],"LockedCells":[1,"2"],"BalloonPosition":{"x":0.5,"y":-1},"CaptureIndex":66,"MergeIndex":68,"Extra":true})");
    EXPECT_EQ(full.MessageId, 4);
    EXPECT_EQ(full.HandPath, (std::vector<int>{66, 67, 68}));
    EXPECT_EQ(full.LockedCells, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(full.BalloonPosition.Y, -1.0F);
    EXPECT_EQ(full.CaptureIndex, 66);
    EXPECT_EQ(full.MergeIndex, 68);
    // Bad text and members of the wrong type do not throw: a HandPath that is a string stays
    // empty, and a MergeIndex of "x" stays 0.
    for (const char* text : {"{}", "", "not json", "[]", R"({"HandPath":"66","MergeIndex":"x","LockedCells":{}})"}) {
        const auto empty = Tutorial::TutorialDraggAndDropModel::FromJson(text);
        EXPECT_TRUE(empty.HandPath.empty()) << text;
        EXPECT_TRUE(empty.LockedCells.empty()) << text;
        EXPECT_EQ(empty.MergeIndex, 0) << text;
    }
    const auto message = Tutorial::TutorialMessageModel::FromJson(R"({"IsShowNextButton":true})");
    EXPECT_EQ(message.MessageId, 0);
    EXPECT_TRUE(message.IsShowNextButton);
    EXPECT_FALSE(message.IsShow20);
}

TEST_F(TutorialActionsTest, TheHandFollowsTheLatestPathFromItsFirstPoint) {
    Tutorial::UITutorial& overlay = *world.Overlay;
    overlay.MoveHandByPath({{0.0F, 0.0F, 0.0F}, {10.0F, 0.0F, 0.0F}});
    EXPECT_TRUE(overlay.IsHandShown());
    EXPECT_TRUE(overlay.IsHandMoving());
    // 1.5 s and 0.75 s make 2.25 of the 3 s, so the hand is at 0.75 of the way from 0 to 10, which
    // is 7.5.
    world.tweens.Update(1.5, 1.5);
    world.tweens.Update(0.75, 0.75);
    EXPECT_NEAR(overlay.HandHolder()->GetTransform().Position().X, 7.5F, 0.3F) << "three quarters along a 3 s loop";

    // Started while the first path still runs. X is 100 at both new points, so any pull left from
    // the old path, which lies between 0 and 10, would show.
    overlay.MoveHandByPath({{100.0F, 50.0F, 0.0F}, {100.0F, 80.0F, 0.0F}});
    world.tweens.Update(0.0, 0.0);
    world.tweens.Update(0.01, 0.01);
    EXPECT_NEAR(overlay.HandHolder()->GetTransform().Position().X, 100.0F, 0.01F) << "the new path starts at its first point";
    // After 0.01 s of 3 s the hand has gone about 0.1 of the 30 units, well inside the tolerance.
    EXPECT_NEAR(overlay.HandHolder()->GetTransform().Position().Y, 50.0F, 0.5F);
    // This brings the new path to 3.01 s, past its length, where a move that ran only once would
    // have ended.
    world.tweens.Update(3.0, 3.0);
    EXPECT_TRUE(overlay.IsHandMoving()) << "it loops";

    // One more second leaves the hand between the path's ends, so a jump back to the start on
    // stopping would be noticed.
    world.tweens.Update(1.0, 1.0);
    const Engine::Vector3 stopped = overlay.HandHolder()->GetTransform().Position();
    overlay.KillMoveHand();
    world.tweens.Update(1.0, 1.0);
    EXPECT_FALSE(overlay.IsHandMoving());
    EXPECT_NEAR(overlay.HandHolder()->GetTransform().Position().Y, stopped.Y, 0.001F) << "the hand stays where it stopped";
}

}  // namespace
}  // namespace Tessera::Tests
