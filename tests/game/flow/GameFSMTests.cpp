/*
 * Switches the game's state machine between loading, main menu and an unknown type, and checks
 * what each switch publishes and leaves behind. The fixture boots a world that comes up in the
 * main menu, then records window requests, which stand for a state being built (open) or cleaned
 * up (close). The tests cover the hand-over from loading to menu, the delayed freeing of a state
 * that leaves from its own handler, and the order of events around a switch.
 */
#include "common/windows/UIManager.h"
#include "engine/core/LogCapture.h"
#include "game/flow/LoadingFSMObject.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/flow/MainMenuModel.h"
#include "game/messages/Messages.h"
#include "game/profile/SaveProgress.h"
#include "game/ui/WindowTypes.h"
#include "tests/game/flow/PlayWorld.h"

#include <gtest/gtest.h>

namespace {

namespace Msg = Tessera::Messages;
using Tessera::Tests::MessageRecorder;
using Tessera::Tests::PlayWorld;

struct GameFSMFixture : ::testing::Test {
    PlayWorld world;
    // Created in SetUp, after Boot, so the windows requested while booting are not in it. Declared
    // after world, so it is destroyed before the bus it listens to.
    std::unique_ptr<MessageRecorder> recorder;

    void SetUp() override {
        ASSERT_TRUE(world.IsStarted());
        world.Boot();
        recorder = std::make_unique<MessageRecorder>(world.Bus());
        recorder->Record<Msg::UIOpenWindowMessage>().Record<Msg::UICloseWindowMessage>();
    }
    FSM::GameFSM& Fsm() { return world.Root().Fsm(); }
    std::shared_ptr<FSM::MainMenuModel> MenuModel() {
        return std::make_shared<FSM::MainMenuModel>(world.Root().AdsManager(), world.Root().SaveProgress(), world.Root().TutorialManager());
    }
    // "open X" / "close X result" in publication order.
    std::vector<std::string> WindowRequests() const {
        std::vector<std::string> requests;
        // Both kinds of message sit in one list, which keeps their order, and the casts tell them
        // apart. A close also carries its result as a number, as in "close UILoaderController 8".
        for (const auto& message : recorder->Messages()) {
            if (auto open = std::dynamic_pointer_cast<Msg::UIOpenWindowMessage>(message)) {
                requests.push_back("open " + std::string(open->Model()->TypeWindow().ShortName()));
            } else if (auto close = std::dynamic_pointer_cast<Msg::UICloseWindowMessage>(message)) {
                requests.push_back("close " + std::string(close->WindowType().ShortName()) + " " +
                                   std::to_string(static_cast<int>(close->WindowResult())));
            }
        }
        return requests;
    }
};

TEST_F(GameFSMFixture, TheLoadingScreenGoesToTheMainMenuWithTheModelItWasGiven) {
    Fsm().SetState<FSM::LoadingFSMObject>(MenuModel());
    EXPECT_EQ(WindowRequests(), (std::vector<std::string>{"close UIMainMenuController 8", "open UILoaderController"}));
    ASSERT_NE(Fsm().CurrentStateAs<FSM::LoadingFSMObject>(), nullptr);
    ASSERT_TRUE(world.Root().UIManager().GetActiveWindow(Tessera::UI::WindowTypes::Loader()));

    recorder->Clear();
    world.Seconds(1.2);  // the loader's screen waits a second, then says the loading is complete
    EXPECT_EQ(WindowRequests(), (std::vector<std::string>{"close UILoaderController 8", "open UIMainMenuController"}));
    auto* menu = Fsm().CurrentStateAs<FSM::MainMenuFSMObject>();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->Model(), nullptr);
    EXPECT_EQ(world.Root().UIManager().GetActiveWindow(Tessera::UI::WindowTypes::Loader()), nullptr);

    // The loading state is gone: a late completion changes nothing.
    world.Bus().Publish<Msg::SystemLoadingCompleteMessage>();
    // It must be the very object found above, not just some main menu state.
    EXPECT_EQ(Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), menu);
}

TEST_F(GameFSMFixture, AStateThatSwitchesFromItsOwnHandlerIsDisposedAtOnceAndFreedAtTheEndOfTheFrame) {
    Fsm().SetState<FSM::LoadingFSMObject>(MenuModel());
    // Frees what the switch above may have retired, so the count of 1 below comes from the switch
    // made inside Publish alone.
    Fsm().ReleaseRetiredStates();
    world.Bus().Publish<Msg::SystemLoadingCompleteMessage>();
    ASSERT_NE(Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr);
    EXPECT_EQ(Fsm().RetiredCount(), 1U) << "the loading state's handler was still running";
    world.Frame();
    EXPECT_EQ(Fsm().RetiredCount(), 0U);
}

TEST_F(GameFSMFixture, AnUnknownStateTypeLeavesNoStateAndTheNextSwitchHasNothingToCleanUp) {
    Engine::LogCapture capture;
    // int is no state type. The main menu is closed all the same, and the machine is left without
    // a current state.
    Fsm().SetState<int>();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Unknown type int"));
    EXPECT_EQ(Fsm().CurrentState(), nullptr);
    EXPECT_EQ(WindowRequests(), (std::vector<std::string>{"close UIMainMenuController 8"}));
    // Removes the close of the failed switch from the record. With no state to leave, the next
    // switch must add an open and nothing else.
    recorder->Clear();
    Fsm().SetState<FSM::MainMenuFSMObject>(MenuModel());
    EXPECT_EQ(WindowRequests(), (std::vector<std::string>{"open UIMainMenuController"}));
}

TEST_F(GameFSMFixture, ChangingAndChangedFrameEverySwitch) {
    // Declared before the subscriptions because their handlers hold a reference to it, so it
    // outlives them.
    std::vector<std::string> order;
    Engine::Subscription changing = Fsm().Changing().Subscribe([&](FSM::IFSM&) { order.push_back("changing"); });
    Engine::Subscription changed = Fsm().Changed().Subscribe([&](FSM::IFSM&) { order.push_back("changed"); });
    Engine::Subscription opened =
        world.Bus().Receive<Msg::UIOpenWindowMessage>([&](const Msg::UIOpenWindowMessage&) { order.push_back("built"); });
    Engine::Subscription closed =
        world.Bus().Receive<Msg::UICloseWindowMessage>([&](const Msg::UICloseWindowMessage&) { order.push_back("cleaned up"); });
    // The world is already in the main menu, yet a switch to the same state type still closes the
    // old window and opens a new one.
    Fsm().SetState<FSM::MainMenuFSMObject>(MenuModel());
    // The old state heard Changing first (it subscribed before this test did), then it was disposed and the new one built.
    EXPECT_EQ(order, (std::vector<std::string>{"cleaned up", "changing", "built", "changed"}));
}

}  // namespace
