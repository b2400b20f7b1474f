/*
 * Checks what the message bus promises to publishers and receivers, using real messages of the
 * game. A publish builds a new message and hands it to the receivers of exactly that type on that
 * bus; a receiver may keep the message and use it later. Receivers stay connected as long as their
 * subscription object lives, which is why the tests hold each one in a variable. The last two
 * tests leave the bus aside and look at what single messages answer.
 */
#include "game/messages/Messages.h"

#include "engine/core/CompositeSubscription.h"
#include "engine/core/MessageBus.h"
#include "game/gameplay/GameMode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tessera::Messages;
using Tessera::GamePlay::GameMode;

std::shared_ptr<const Tessera::Configs::AudioClipConfig> Clip(const std::string& name) {
    return std::make_shared<const Tessera::Configs::AudioClipConfig>(name, "Sounds/" + name, 0.5F, false, false);
}

// A play state as far as the bus sees it: its handlers live as long as it does.
struct FakeState {
    // Takes the very pointer that owns this state, so that a handler can destroy the state while a
    // message is being delivered. The handlers capture the log and that pointer, not this.
    FakeState(Engine::MessageBus& bus, std::vector<std::string>& log, std::unique_ptr<FakeState>& current) {
        subscriptions += bus.Receive<GameOverMessage>([&log, &current](const GameOverMessage& message) {
            // Must come before the reset below: the reset destroys the subscriptions, this running
            // handler's among them, so nothing captured may be touched afterwards.
            log.push_back(message.IsRestart() ? "restart" : "leave");
            if (!message.IsRestart()) {
                current.reset();  // switching to the main menu disposes this state
            }
        });
        subscriptions += bus.Receive<PauseMessage>([&log](const PauseMessage&) { log.push_back("pause"); });
    }
    // Destroying the state destroys this member, and with it the connection of both handlers.
    Engine::CompositeSubscription subscriptions;
};

}  // namespace

TEST(MessageCatalogueTests, EachSoundRequestIsItsOwnMessageOnlyOnTheBusItWasPublishedOn) {
    Engine::MessageBus gameBus;
    Engine::MessageBus otherGameBus;
    // Taking the message as a shared pointer keeps it alive after Publish returns; a handler that
    // takes a reference may only use it during the call.
    std::vector<std::shared_ptr<PlayAudioClipMessage>> kept;
    int onOtherGame = 0;
    auto subscription =
        gameBus.Receive<PlayAudioClipMessage>([&](const std::shared_ptr<PlayAudioClipMessage>& message) { kept.push_back(message); });
    auto otherSubscription = otherGameBus.Receive<PlayAudioClipMessage>([&](const PlayAudioClipMessage&) { ++onOtherGame; });

    gameBus.Publish<PlayAudioClipMessage>(Clip("Merge"), Engine::Vector3{1.0F, 2.0F, 3.0F});
    gameBus.Publish<PlayAudioClipMessage>(Clip("Confetti"));

    ASSERT_EQ(kept.size(), 2U);
    // Were one message object reused for both requests, the first entry would now read Confetti
    // too.
    EXPECT_NE(kept[0], kept[1]);
    // A receiver that kept the first request still has it after the second.
    EXPECT_EQ(kept[0]->Config()->Name(), "Merge");
    EXPECT_EQ(kept[0]->Position(), (Engine::Vector3{1.0F, 2.0F, 3.0F}));
    EXPECT_EQ(kept[1]->Config()->Name(), "Confetti");
    EXPECT_EQ(kept[1]->Position(), Engine::Vector3{});
    EXPECT_EQ(onOtherGame, 0);
}

TEST(MessageCatalogueTests, AStoredRecordReachesExactlyTheSubscribersOfItsOwnType) {
    Engine::MessageBus bus;
    std::vector<std::string> log;
    // This listener must stay silent as well: delivery goes by the record's own type, and a
    // subscription to the base type does not gather the records.
    auto asBase = bus.Receive<BaseRecordMessage>([&](const BaseRecordMessage&) { log.push_back("base"); });
    auto asMove = bus.Receive<MoveCellRecord>([&](const MoveCellRecord&) { log.push_back("move"); });
    auto asCapture = bus.Receive<CaptureCellRecord>([&](const std::shared_ptr<CaptureCellRecord>& record) {
        log.push_back("capture " + std::to_string(record->Index()) + " at " + std::to_string(record->TimeStamp()));
    });

    // Playback holds its records as plain messages.
    auto record = std::make_shared<CaptureCellRecord>(12, Engine::Vector3{0.5F, -1.0F, 0.0F});
    EXPECT_EQ(record->TimeStamp(), 0.0F);
    record->SetTimeStamp(1.5F);
    // The pointer's static type says nothing about the record, so the bus has to find the
    // receivers by the type of the object itself.
    const std::shared_ptr<IMessage> stored = record;
    bus.Publish(stored);
    // Nobody listens for these: dropped without effect.
    bus.Publish<ApplicationQuitMessage>();
    bus.Publish<SpawnRecord>(Tessera::Model::Field::CellLines{});

    // The expected text uses the same to_string as the handler, so both sides format the float
    // alike.
    EXPECT_EQ(log, (std::vector<std::string>{"capture 12 at " + std::to_string(1.5F)}));
}

TEST(MessageCatalogueTests, AfterAStateSwitchTheOldStateHearsNothingMore) {
    Engine::MessageBus bus;
    std::vector<std::string> log;
    // Has to exist before the state is made, because the state's constructor takes a reference to
    // it.
    std::unique_ptr<FakeState> state;
    state = std::make_unique<FakeState>(bus, log, state);

    // The restart leaves the state standing, the first leave destroys it, and the pause and second
    // leave find no receiver. Four messages thus make two log entries.
    bus.Publish<GameOverMessage>(true);
    bus.Publish<GameOverMessage>(false);
    bus.Publish<PauseMessage>(true);
    bus.Publish<GameOverMessage>(false);

    EXPECT_EQ(state, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"restart", "leave"}));
}

TEST(MessageCatalogueTests, ARequestKeptByItsReceiverIsAnsweredLaterWithThePublishersCallback) {
    Engine::MessageBus bus;
    // Like the advertising service: it keeps the request and answers when the advertisement has closed.
    std::vector<std::shared_ptr<InterstitialMessage>> pending;
    auto ads = bus.Receive<InterstitialMessage>([&](const std::shared_ptr<InterstitialMessage>& message) { pending.push_back(message); });
    const Tessera::GamePlay::IGameMode* chosen = nullptr;
    // Keeping the address beyond the message's life works only because the mode is a shared object
    // that the message refers to.
    auto menu = bus.Receive<ButtonPlayClickMessage>([&](const ButtonPlayClickMessage& message) { chosen = &message.Mode(); });

    std::vector<std::string> answers;
    {
        // The publisher's own state lives on only in its callback.
        auto level = std::make_shared<int>(4);
        // The callback copies the shared pointer, so the level outlives the block and can still be
        // read when the answer comes.
        bus.Publish<InterstitialMessage>("CONTINUE_LEVEL_UP", [level, &answers] { answers.push_back("level " + std::to_string(*level)); });
    }
    bus.Publish<ButtonPlayClickMessage>(GameMode::Endless(), false);

    ASSERT_EQ(pending.size(), 1U);
    // The first call fetches the stored callback, the second runs it.
    pending[0]->CallBack()();
    EXPECT_EQ(answers, (std::vector<std::string>{"level 4"}));
    EXPECT_EQ(chosen, &GameMode::Endless()) << "modes travel as the shared objects, compared by identity";
}

TEST(MessageCatalogueTests, AConsumablesUpdateTellsWhichUidsItWrote) {
    // Froze is written with an amount of 0 and still counts as written: Contains asks for the uid,
    // not the amount. Uids are compared with case, so score is not Score.
    const UpdateConsumablesMessage update({{"Score", 10}, {"Froze", 0}});
    struct Case {
        const char* Uid;
        bool IsWritten;
    };
    for (const auto c : {Case{"Score", true}, Case{"Froze", true}, Case{"score", false}, Case{"Level", false}, Case{"", false}}) {
        EXPECT_EQ(update.Contains(c.Uid), c.IsWritten) << "\"" << c.Uid << "\"";
    }
    EXPECT_FALSE(UpdateConsumablesMessage({}).Contains("Score"));
}

TEST(MessageCatalogueTests, AWindowRequestNamesItsWindowBothWays) {
    struct Case {
        const char* Qualified;
        const char* Short;
    };
    // The short name is what follows the last separator, whether "::" or "."; a name without one
    // is returned whole.
    for (const auto c : {Case{"Tessera::UI::UIGameController", "UIGameController"},
                         Case{"Tessera.UI.UIRateUsController", "UIRateUsController"}, Case{"Plain", "Plain"}}) {
        const UICloseWindowMessage close(Common::WindowType(c.Qualified), Common::WindowResult::Back);
        EXPECT_EQ(close.WindowType().ShortName(), c.Short);
    }
}
