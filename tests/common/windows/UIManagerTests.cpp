/*
 * Checks how the window manager answers requests to open and close windows. Requests travel as
 * messages on the bus of a small test world, and the manager finds the registered window by key
 * and opens or closes it. The results are read from three places: the counters in the test
 * windows, the manager's queries and a log of the messages published on the same bus. Delivery is
 * immediate, so a test can check the outcome right after a request without stepping a frame.
 */
#include "common/windows/UIManager.h"
#include "engine/core/LogCapture.h"
#include "tests/common/windows/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Common::BaseWindowModel;
using Common::WindowResult;
using Common::WindowType;
using Tessera::Tests::TestWindow;

struct UIManagerFixture : ::testing::Test {
    // The order of these members matters: the manager and the log need the world's bus, and the
    // Register calls below need both the world and the manager.
    Tessera::Tests::WindowWorld world;
    Common::UIManager manager{world.bus, world.bus};
    Tessera::Tests::WindowMessageLog log{world.bus};
    std::shared_ptr<TestWindow> pause = Register("Pause", true);
    std::shared_ptr<TestWindow> gameOver = Register("GameOver", true);
    std::shared_ptr<TestWindow> adsPanel = Register("AdsPanel", false);
    std::shared_ptr<TestWindow> game = Register("Game", false);

    std::shared_ptr<TestWindow> Register(const std::string& key, bool isModal) {
        auto window = std::make_shared<TestWindow>(*world.aggregator, key, isModal);
        manager.AddWindow(window);
        return window;
    }
    // The modal flag travels in the model, so a test can ask for something other than what the
    // window was registered with.
    void Open(const std::string& key, bool isModal) {
        world.bus.Publish<::Messages::UIOpenWindowMessage>(std::make_shared<BaseWindowModel>(WindowType(key), 0, isModal));
    }
    void CloseRequest(const std::string& key, WindowResult result) {
        world.bus.Publish<::Messages::UICloseWindowMessage>(WindowType(key), result);
    }
};

TEST_F(UIManagerFixture, OpeningTwiceBuildsOneViewAndAnnouncesOneOpening) {
    Open("Game", false);
    Open("Game", false);
    EXPECT_EQ(game->Initializations, 1);
    // The second request is a plain no-op: no new view and no second message.
    EXPECT_EQ(log.Kinds(), (std::vector<std::string>{"opened Game"}));
    ASSERT_NE(game->Built, nullptr);
    EXPECT_EQ(game->Built->GetGameObject().Parent(), world.layers->GetLayer(Common::GUILayer::Windows));
    EXPECT_EQ(manager.GetTopWindow(), game.get());
}

TEST_F(UIManagerFixture, AModalRequestWhileAModalWindowIsOpenIsDroppedNotQueued) {
    Engine::LogCapture capture;
    Open("Pause", true);
    Open("GameOver", true);
    EXPECT_EQ(gameOver->Initializations, 0);
    // The refusal leaves only a log entry; the sender gets no message back.
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "MODAL GameOver"));
    EXPECT_EQ(manager.GetActiveModalWindow(), pause.get());

    // A non-modal window opens regardless.
    Open("AdsPanel", false);
    EXPECT_EQ(adsPanel->Initializations, 1);

    CloseRequest("Pause", WindowResult::Undefined);
    EXPECT_FALSE(manager.IsActiveModalWindow());
    EXPECT_EQ(gameOver->Initializations, 0) << "a dropped request is not retried";
    Open("GameOver", true);
    EXPECT_EQ(gameOver->Initializations, 1);
    EXPECT_EQ(manager.GetActiveModalWindow(), gameOver.get());
}

TEST_F(UIManagerFixture, TheModelsFlagDecidesNotTheWindowsOwn) {
    Open("Game", true);    // a non-modal window opened as modal
    Open("Pause", false);  // a modal window opened as non-modal
    // Game holds the modal place although it was registered as non-modal, and Pause opens beside
    // it because its request didn't ask for modal.
    EXPECT_EQ(manager.GetActiveModalWindow(), game.get());
    EXPECT_EQ(pause->Initializations, 1);
}

TEST_F(UIManagerFixture, ClosingAnnouncesClosingThenClosedWithTheResultAfterTheViewIsGone) {
    Open("Pause", true);
    // Fetched before closing. The object can still be read afterwards because it is only marked
    // for destruction and no frame is stepped in between.
    Engine::GameObject* viewObject = &pause->Built->GetGameObject();
    CloseRequest("Pause", WindowResult::Back);
    EXPECT_EQ(log.Kinds(), (std::vector<std::string>{"opened Pause", "closing Pause", "closed Pause"}));
    EXPECT_EQ(log.Entries.back().Result, WindowResult::Back);
    // The log samples this while the closed message is being delivered, so false shows that the
    // window had let go of its view before the announcement.
    EXPECT_FALSE(log.Entries.back().WasViewAlive);
    EXPECT_FALSE(viewObject->IsActiveSelf());
    EXPECT_TRUE(viewObject->IsMarkedForDestroy());
    EXPECT_EQ(manager.GetActiveWindow(WindowType("Pause")), nullptr);
    EXPECT_EQ(pause->Closes, 1);
}

TEST_F(UIManagerFixture, RequestsThatFindNothingToDoPublishNothing) {
    Engine::LogCapture capture;
    CloseRequest("Game", WindowResult::Yes);  // not open
    Open("Nowhere", false);                   // never registered
    EXPECT_TRUE(log.Entries.empty());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Invalid key : Nowhere"));
    EXPECT_TRUE(manager.OpenWindows().empty());
    // An unknown key throws, while a registered window is found even when it isn't open.
    EXPECT_THROW(manager.GetWindow(WindowType("Nowhere")), std::out_of_range);
    EXPECT_EQ(&manager.GetWindow(WindowType("Game")), game.get());
}

TEST_F(UIManagerFixture, TheLastWindowIsForgottenWhenItClosesAndNotMovedBack) {
    Open("Game", false);
    Open("AdsPanel", false);
    EXPECT_EQ(manager.LastWindow(), adsPanel.get());
    CloseRequest("AdsPanel", WindowResult::Undefined);
    // LastWindow doesn't fall back to Game, but GetTopWindow does, so the two can't stand in for
    // each other.
    EXPECT_EQ(manager.LastWindow(), nullptr);
    EXPECT_EQ(manager.GetTopWindow(), game.get());
}

TEST_F(UIManagerFixture, AWindowThatClosesItselfIsForgottenAndTwoClosesAnnounceTwice) {
    Open("Pause", true);
    // This goes from the button event through the view's Close event to the window's own Close,
    // without a close request on the bus. The manager must still notice and drop the window.
    pause->Built->CloseButtonClicked.Raise();
    EXPECT_FALSE(manager.IsActiveModalWindow());
    EXPECT_TRUE(manager.OpenWindows().empty());
    // Closing a window that is already closed announces both messages again, so listeners have to
    // cope with repeats.
    pause->Close(WindowResult::No);
    EXPECT_EQ(log.Kinds(), (std::vector<std::string>{"opened Pause", "closing Pause", "closed Pause", "closing Pause", "closed Pause"}));
    Open("Pause", true);
    EXPECT_EQ(pause->Initializations, 2) << "a closed window opens again with a fresh view";
}

TEST_F(UIManagerFixture, AModalWindowReopenedByAClosedHandlerStaysTheModalOne) {
    Engine::Subscription reopen;
    reopen = world.bus.Receive<::Messages::UIClosedWindowMessage>([this, &reopen](const ::Messages::UIClosedWindowMessage&) {
        // Disposed before the reopening, so the handler acts on one closing only.
        reopen.Dispose();
        Open("Pause", true);
    });
    Open("Pause", true);
    CloseRequest("Pause", WindowResult::Undefined);
    // The window opens again while its closing is still being announced. If the manager cleared
    // its record after the announcement, it would forget the new opening.
    EXPECT_EQ(manager.GetActiveModalWindow(), pause.get());
    EXPECT_EQ(manager.GetActiveWindow(WindowType("Pause")), pause.get());
    // A second modal request being dropped confirms that the modal place is still taken.
    Open("GameOver", true);
    EXPECT_EQ(gameOver->Initializations, 0);
}

TEST_F(UIManagerFixture, CloseAllClosesEveryOpenWindowOldestFirst) {
    Open("Game", false);
    Open("Pause", true);
    world.bus.Publish<::Messages::UICloseAllWindowsMessage>(WindowResult::Quit);
    // Each window finishes closing before the next one starts, so the pairs don't interleave.
    EXPECT_EQ(log.Kinds(),
              (std::vector<std::string>{"opened Game", "opened Pause", "closing Game", "closed Game", "closing Pause", "closed Pause"}));
    EXPECT_TRUE(manager.OpenWindows().empty());
    EXPECT_FALSE(manager.IsActiveModalWindow());
}

TEST_F(UIManagerFixture, TheBackKeyClosesTheTopWindowThroughItsCloseButtonOnly) {
    auto plain = std::make_shared<TestWindow>(*world.aggregator, "Plain", false, "PlainView");
    manager.AddWindow(plain);
    Open("Game", false);
    Open("Plain", false);
    // Game below does have a close button, but the key looks no further than the top window.
    EXPECT_FALSE(manager.OnEscapeClick()) << "the top window has no close button";
    EXPECT_EQ(manager.OpenWindows().size(), 2U);

    CloseRequest("Plain", WindowResult::Undefined);
    game->Built->ShowCloseButton(false);
    EXPECT_FALSE(manager.OnEscapeClick()) << "a hidden close button offers no close";
    game->Built->ShowCloseButton(true);
    EXPECT_TRUE(manager.OnEscapeClick());
    EXPECT_TRUE(manager.OpenWindows().empty());
    EXPECT_EQ(log.Entries.back().Result, WindowResult::Undefined) << "the back key does what the close button does";
    EXPECT_FALSE(manager.OnEscapeClick()) << "nothing open";
}

TEST_F(UIManagerFixture, ARegistrationUnderTheSameKeyReplacesTheWindow) {
    Open("Game", false);
    auto second = std::make_shared<TestWindow>(*world.aggregator, "Game", false);
    manager.AddWindow(second);
    // The old window must be closed at this point, since its key leads to the new one from now on.
    EXPECT_EQ(game->Closes, 1) << "the replaced window was open and is closed first";
    Open("Game", false);
    EXPECT_EQ(second->Initializations, 1);
    EXPECT_EQ(&manager.GetWindow(WindowType("Game")), second.get());
}

}  // namespace
