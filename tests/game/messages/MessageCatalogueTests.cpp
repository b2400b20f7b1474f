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
    FakeState(Engine::MessageBus& bus, std::vector<std::string>& log, std::unique_ptr<FakeState>& current) {
        subscriptions += bus.Receive<GameOverMessage>([&log, &current](const GameOverMessage& message) {
            log.push_back(message.IsRestart() ? "restart" : "leave");
            if (!message.IsRestart()) {
                current.reset();  // switching to the main menu disposes this state
            }
        });
        subscriptions += bus.Receive<PauseMessage>([&log](const PauseMessage&) { log.push_back("pause"); });
    }
    Engine::CompositeSubscription subscriptions;
};

}  // namespace

TEST(MessageCatalogueTests, SoundRequestsShareOneMessageOnTheDefaultBus) {
    std::vector<const PlayAudioClipMessage*> received;
    std::vector<std::string> clips;
    auto subscription = PlayAudioClipMessage::Receive([&](const PlayAudioClipMessage& message) {
        received.push_back(&message);
        clips.push_back(message.Config()->Name());
    });
    Engine::MessageBus gameBus;
    int onGameBus = 0;
    auto gameSubscription = gameBus.Receive<PlayAudioClipMessage>([&](const PlayAudioClipMessage&) { ++onGameBus; });

    PlayAudioClipMessage::Publish(Clip("Merge"), Engine::Vector3{1.0F, 2.0F, 3.0F});
    EXPECT_EQ(received.back()->Position(), (Engine::Vector3{1.0F, 2.0F, 3.0F}));
    PlayAudioClipMessage::Publish(Clip("Confetti"));

    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0], received[1]);
    // A receiver that kept the first message now sees the second request.
    EXPECT_EQ(received[0]->Config()->Name(), "Confetti");
    EXPECT_EQ(received[0]->Position(), Engine::Vector3{});
    EXPECT_EQ(clips, (std::vector<std::string>{"Merge", "Confetti"}));
    EXPECT_EQ(onGameBus, 0);
}

TEST(MessageCatalogueTests, AStoredRecordReachesExactlyTheSubscribersOfItsOwnType) {
    Engine::MessageBus bus;
    std::vector<std::string> log;
    auto asBase = bus.Receive<BaseRecordMessage>([&](const BaseRecordMessage&) { log.push_back("base"); });
    auto asMove = bus.Receive<MoveCellRecord>([&](const MoveCellRecord&) { log.push_back("move"); });
    auto asCapture = bus.Receive<CaptureCellRecord>([&](const std::shared_ptr<CaptureCellRecord>& record) {
        log.push_back("capture " + std::to_string(record->Index()) + " at " + std::to_string(record->TimeStamp()));
    });

    // Playback holds its records as plain messages.
    auto record = std::make_shared<CaptureCellRecord>(12, Engine::Vector3{0.5F, -1.0F, 0.0F});
    EXPECT_EQ(record->TimeStamp(), 0.0F);
    record->SetTimeStamp(1.5F);
    const std::shared_ptr<IMessage> stored = record;
    bus.Publish(stored);
    // Nobody listens for these: dropped without effect.
    bus.Publish<ApplicationQuitMessage>();
    bus.Publish<SpawnRecord>(Tessera::Model::Field::CellLines{});

    EXPECT_EQ(log, (std::vector<std::string>{"capture 12 at " + std::to_string(1.5F)}));
}

TEST(MessageCatalogueTests, AfterAStateSwitchTheOldStateHearsNothingMore) {
    Engine::MessageBus bus;
    std::vector<std::string> log;
    std::unique_ptr<FakeState> state;
    state = std::make_unique<FakeState>(bus, log, state);

    bus.Publish<GameOverMessage>(true);
    bus.Publish<GameOverMessage>(false);
    bus.Publish<PauseMessage>(true);
    bus.Publish<GameOverMessage>(false);

    EXPECT_EQ(state, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"restart", "leave"}));
}

TEST(MessageCatalogueTests, MessagesCarryTheirModesByIdentityAndTheirDataAsBuilt) {
    const ButtonPlayClickMessage play(GameMode::Endless(), true);
    EXPECT_EQ(&play.Mode(), &GameMode::Endless());
    EXPECT_TRUE(play.ForceStart());

    int calls = 0;
    const InterstitialMessage interstitial("CONTINUE_LEVEL_UP", [&calls] { ++calls; });
    interstitial.CallBack()();
    EXPECT_EQ(calls, 1);

    const OfferResultMessage offer(false, {"Froze", 2});
    EXPECT_EQ(offer.ConsumableData(), (Common::ConsumablePair{"Froze", 2}));
    EXPECT_EQ(AdsSkipMessage(UserChoose::ViewAds).UserChoose(), UserChoose::ViewAds);
    EXPECT_EQ(static_cast<int>(UserChoose::SkipAds), 1);

    const UpdateConsumablesMessage update({{"Score", 10}, {"Level", 2}});
    EXPECT_TRUE(update.Contains("Level"));
    EXPECT_FALSE(update.Contains("Froze"));
    // A message can double as the model a new state is built with.
    const Messages::IBaseModel* model = &update;
    EXPECT_NE(dynamic_cast<const UpdateConsumablesMessage*>(model), nullptr);

    const Common::WindowType gameWindow("Tessera::UI::UIGameController");
    const UICloseWindowMessage close(gameWindow, Common::WindowResult::Back);
    EXPECT_EQ(close.WindowType().ShortName(), "UIGameController");
    EXPECT_EQ(close.WindowType().QualifiedName(), "Tessera::UI::UIGameController");
    EXPECT_EQ(static_cast<int>(close.WindowResult()), 2);
    EXPECT_EQ(Common::WindowType("Plain").ShortName(), "Plain");
}
