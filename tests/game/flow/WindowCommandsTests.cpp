/*
 * Runs the commands that open or close windows, wait for the licence to be accepted or start the
 * game loop, and counts how often they report that they are done. They work on a live message bus
 * and on preferences kept in a temporary folder. The fixture's Run listens for completion,
 * executes the command and keeps the listener, so a command that finishes later, on a published
 * message, is still counted. No window is shown: the tests publish the closing messages themselves
 * and read the requests off the bus.
 */
#include "common/loop/GameLoop.h"
#include "common/messages/WindowMessages.h"
#include "engine/core/Application.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "game/flow/WindowCommands.h"
#include "game/ui/WindowTypes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A window that only has a key, for the closed announcement.
class KeyWindow final : public Common::IWindow {
public:
    explicit KeyWindow(Common::WindowType type) : _type(std::move(type)) {}
    const Common::WindowType& TypeWindow() const override { return _type; }
    bool IsModal() const override { return false; }
    Engine::Subscription SubscribeClosingWindow(std::function<void(IWindow&)>) override { return {}; }
    Engine::Subscription SubscribeClosedWindow(std::function<void(IWindow&, Common::WindowResult)>) override { return {}; }
    void Initialize(const std::shared_ptr<const Common::BaseWindowModel>&) override {}
    void Close(Common::WindowResult) override {}

private:
    Common::WindowType _type;
};

struct WindowCommandsFixture : ::testing::Test {
    // The order of these members matters: data needs the folder's path and preferences needs data.
    // They are destroyed in reverse, so the folder outlives both.
    Tessera::Tests::TempFolder folder;
    Engine::DataFolder data{folder.Path()};
    Engine::FilePreferences preferences{data};
    Engine::MessageBus bus;
    int done = 0;

    void Run(Common::ICommand& command) {
        // A command may finish inside Do, as the one for an accepted licence does; a listener
        // added afterwards would miss it and done would stay 0.
        Engine::Subscription subscription = command.Done().Subscribe([this](Common::ICommand&) { ++done; });
        command.Do({});
        held = std::move(subscription);
    }
    Engine::Subscription held;
};

TEST_F(WindowCommandsFixture, TheLicenceCheckWaitsForThePolicyWindowToCloseAccepted) {
    KeyWindow policy(Tessera::UI::WindowTypes::Policy());
    KeyWindow other(Tessera::UI::WindowTypes::Message());
    FSM::LicenseAgreementVerificationCommand command(bus, preferences);
    Run(command);
    EXPECT_EQ(done, 0);
    // The result is Back here and also in the close that succeeds below. What differs is the
    // stored key, so the command decides by the preference and not by the window's result.
    bus.Publish<Messages::UIClosedWindowMessage>(policy, Common::WindowResult::Back);
    EXPECT_EQ(done, 0) << "closed without accepting";
    preferences.SetInt(FSM::LicenseAgreementVerificationCommand::LicenseKey, 1);
    bus.Publish<Messages::UIClosedWindowMessage>(other, Common::WindowResult::Undefined);
    EXPECT_EQ(done, 0) << "another window closing says nothing";
    bus.Publish<Messages::UIClosedWindowMessage>(policy, Common::WindowResult::Back);
    EXPECT_EQ(done, 1);
    bus.Publish<Messages::UIClosedWindowMessage>(policy, Common::WindowResult::Back);
    EXPECT_EQ(done, 1) << "done once";
}

TEST_F(WindowCommandsFixture, AnAcceptedLicenceIsDoneAtOnce) {
    // The key is stored before Do runs, so the count reaches 1 without a window message.
    preferences.SetInt(FSM::LicenseAgreementVerificationCommand::LicenseKey, 1);
    FSM::LicenseAgreementVerificationCommand command(bus, preferences);
    Run(command);
    EXPECT_EQ(done, 1);
}

TEST_F(WindowCommandsFixture, TheWindowCommandsPublishTheirRequestAndAreDone) {
    std::vector<std::string> heard;
    Engine::Subscription opened = bus.Receive<Messages::UIOpenWindowMessage>(
        [&](const Messages::UIOpenWindowMessage& message) { heard.push_back("open " + message.Model()->TypeWindow().QualifiedName()); });
    Engine::Subscription closed = bus.Receive<Messages::UICloseWindowMessage>([&](const Messages::UICloseWindowMessage& message) {
        heard.push_back("close " + message.WindowType().QualifiedName() + " " + std::to_string(static_cast<int>(message.WindowResult())));
    });
    FSM::ShowWindowCommand show(bus, std::make_shared<Common::BaseWindowModel>(Tessera::UI::WindowTypes::Loader()));
    Run(show);
    FSM::CloseWindowCommand close(bus, Tessera::UI::WindowTypes::Loader(), Common::WindowResult::Yes);
    Run(close);
    EXPECT_EQ(done, 2);
    // The trailing 8 is the number behind WindowResult::Yes, so renumbering that enum breaks this
    // expectation.
    EXPECT_EQ(heard, (std::vector<std::string>{"open Tessera::UI::UILoaderController", "close Tessera::UI::UILoaderController 8"}));
}

TEST_F(WindowCommandsFixture, InitGameLoopStartsTheLoopWithOnlyItsAfterFrameEvent) {
    Engine::Application application;
    Engine::Scene scene(application);
    auto& loop = scene.CreateGameObject("App").AddComponent<Common::GameLoop>();
    FSM::InitGameLoopCommand command(loop, loop);
    Run(command);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(loop.IsInitialized());
    EXPECT_TRUE(loop.IsRun());
    // An equality check: one more flag in the mask would fail it.
    EXPECT_EQ(loop.Mask(), Common::FlagUpdate::AfterFrame);
}

}  // namespace
