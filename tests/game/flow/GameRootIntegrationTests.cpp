/*
 * Plays the whole game with a bot and checks the trail it leaves in messages, inventory, windows
 * and files. The long test is one story whose steps depend on each other: drags lead to a
 * level-up, that to the win panel, its resume button to level 2, and quitting to the files read at
 * the end. A recorder on the bus keeps the published messages, so later checks can compare them
 * with the inventory and the analytics lines. The short test runs two worlds side by side and
 * shows that a click in one stays out of the other.
 */
#include "common/timeline/ITimeline.h"
#include "engine/core/LogCapture.h"
#include "engine/input/EventSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/storage/AtomicFile.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/messages/PlayAudioClipMessage.h"
#include "game/profile/IUserProfile.h"
#include "game/profile/LocalStorage.h"
#include "game/profile/SaveProgress.h"
#include "game/services/JsonLinesAnalyticsSink.h"
#include "game/services/LevelEvents.h"
#include "game/ui/UIWinPanel.h"
#include "game/ui/WindowModels.h"
#include "tests/game/flow/BotSupport.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace Msg = Tessera::Messages;
namespace Analytics = Tessera::Analytics;
namespace GamePlay = Tessera::GamePlay;
namespace Storages = Tessera::Storages;
using Tessera::Tests::MergeBot;
using Tessera::Tests::MessageRecorder;
using Tessera::Tests::PlayWorld;

// Gives an empty string for a file that cannot be opened, so a missing file shows up in the
// caller's checks on the text. Binary mode keeps the bytes as they were written.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

struct GameRootIntegration : ::testing::Test {
    PlayWorld world;

    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
    // world that did not start.
    void SetUp() override { ASSERT_TRUE(world.IsStarted()); }
};

TEST_F(GameRootIntegration, AStageGameFromTheCommandLinePlaysByDragsUntilALevelUpAndSavesOnQuit) {
    FSM::Bootstrapper::Options options;
    options.Root.FixedSeed = 12345;
    options.Start = FSM::CommandLineStart::Request{&GamePlay::GameMode::Stage(), true};
    Engine::LogCapture quiet;
    world.Boot(options);
    // Attached after Boot, so it holds only what is published from here on; the first level's
    // start is checked through the analytics file instead.
    MessageRecorder recorder(world.Bus());
    recorder.Record<Msg::CaptureCellRecord>()
        .Record<Msg::MoveCellRecord>()
        .Record<Msg::DropCellRecord>()
        .Record<Msg::LevelUpRecord>()
        .Record<Analytics::LevelUpEvent>()
        .Record<Analytics::LevelFinishedEvent>()
        .Record<Analytics::LevelStartedEvent>()
        .Record<Msg::UIOpenWindowMessage>()
        .Record<Msg::ContinueGameRecord>();

    // The pointer also serves as the identity of this game: the loop below compares the current
    // state with it to notice that stage play has ended.
    auto* stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr) << "--mode stage --new goes from the main menu straight into stage play";
    ASSERT_TRUE(stage->IsPlayable());
    EXPECT_EQ(stage->Seed(), 12345U);
    world.Seconds(0.3);  // the board is laid out and the first lines are on it

    const auto& config = *stage->GamePlayConfig();
    Common::IInventory& inventory = world.Root().UserProfile().Inventory().Inventory();
    EXPECT_EQ(inventory.GetConsumableCount(config.LevelConsumable()->Uid()), 1);
    EXPECT_EQ(inventory.GetConsumableCount(config.MaxValueConsumable()->Uid()), config.MinNumberValue());

    auto& field = stage->GamePlayManager()->GameField().Field();
    // Read before the first drag, because the level-up adds this reward and the check after it
    // needs the earlier count.
    const Common::ConsumablePair odd = stage->GamePlayManager()->LevelsConfig().GetRewardByLevel(1).front();
    const int rewardBefore = inventory.GetConsumableCount(odd.Uid);
    int drags = 0;
    int waits = 0;
    // Both bounds keep a stuck game from looping forever: 400 drags, and 60 waits of one second
    // each. Running out of either leaves no level-up record, which the assertion after the loop
    // reports.
    while (!recorder.Last<Msg::LevelUpRecord>() && drags < 400 && waits < 60) {
        if (auto move = MergeBot::Find(field)) {
            const int scoreBefore = inventory.GetConsumableCount(config.ScoreConsumable()->Uid());
            MergeBot::Play(world, *stage->GameView(), *move);
            ++drags;
            // A drag that left the score alone gets half a second before the next search. After a
            // level-up the wait is skipped, so that no time passes before the checks on the
            // board's clearing.
            if (inventory.GetConsumableCount(config.ScoreConsumable()->Uid()) == scoreBefore && !recorder.Last<Msg::LevelUpRecord>()) {
                world.Seconds(0.5);
            }
        } else {
            world.Seconds(1.0);  // wait for the next line
            ++waits;
        }
        ASSERT_EQ(world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>(), stage) << "the game was lost after " << drags << " drags";
    }
    const auto levelUp = recorder.Last<Msg::LevelUpRecord>();
    ASSERT_NE(levelUp, nullptr) << drags << " drags, " << waits << " waits";

    // The drags went through the bus as records, every capture ended by a drop.
    EXPECT_GE(recorder.All<Msg::CaptureCellRecord>().size(), 1U);
    EXPECT_GE(recorder.All<Msg::MoveCellRecord>().size(), 1U);
    EXPECT_GE(recorder.All<Msg::DropCellRecord>().size(), 1U);

    // Level 1's target was passed, strictly.
    EXPECT_EQ(levelUp->CurrentLevel(), 1);
    EXPECT_GT(levelUp->Score(), stage->GamePlayManager()->LevelsConfig().GetScoreByLevel(1));
    const auto levelUpEvent = recorder.Last<Analytics::LevelUpEvent>();
    ASSERT_NE(levelUpEvent, nullptr);
    // The two messages count differently: the record names the level just finished, 1, and the
    // analytics event names the level reached, 2.
    EXPECT_EQ(levelUpEvent->Level(), 2);
    const auto finished = recorder.Last<Analytics::LevelFinishedEvent>();
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->Result(), "win");
    EXPECT_EQ(finished->Level(), 1);
    EXPECT_EQ(finished->Score(), levelUp->Score());
    EXPECT_EQ(finished->Continues(), 0);
    EXPECT_EQ(finished->Count(), 1);

    // The win panel was asked for with level 1's (odd) reward.
    std::shared_ptr<const ::UI::Model::LevelUpUIModel> panel;
    // Other windows may have been asked for as well, so the cast picks out the level-up models,
    // and the last one found is kept.
    for (const auto& open : recorder.All<Msg::UIOpenWindowMessage>()) {
        if (auto model = std::dynamic_pointer_cast<const ::UI::Model::LevelUpUIModel>(open->Model())) {
            panel = model;
        }
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Level(), 1);
    EXPECT_EQ(panel->NextLevel(), 2);
    EXPECT_EQ(panel->Reward(), stage->GamePlayManager()->LevelsConfig().GetRewardByLevel(1).front());

    // The level rose and the score restarted in one update.
    EXPECT_EQ(inventory.GetConsumableCount(config.LevelConsumable()->Uid()), 2);
    EXPECT_EQ(inventory.GetConsumableCount(config.ScoreConsumable()->Uid()), 0);

    // The reward is the player's at once; the panel offers it again for a video.
    const auto& reward = panel->Reward();
    EXPECT_EQ(inventory.GetConsumableCount(reward.Uid), rewardBefore + reward.Count);

    // The board is emptied after the level-up, while the win panel waits; its resume button comes after five seconds.
    const auto countPieces = [&field] {
        int pieces = 0;
        for (const auto& cell : field.GetField()) {
            // An empty slot, or a cell whose value is zero or less, does not count as a piece.
            pieces += cell && cell->Value() > 0 ? 1 : 0;
        }
        return pieces;
    };
    bool wasCleared = false;
    for (int frame = 0; frame < 120; ++frame) {
        // Latches the result, since the board may be empty for only some of these frames. Counting
        // before the frame also catches a board that is already empty at the start.
        wasCleared = wasCleared || countPieces() == 0;
        world.Frame();
    }
    EXPECT_TRUE(wasCleared) << "the board is cleared at the level-up";
    EXPECT_EQ(recorder.Last<Msg::ContinueGameRecord>(), nullptr) << "the win panel answers, nothing else";
    world.Seconds(4.0);
    auto* winPanel = world.World().FindObjectOfType<Tessera::UI::UIWinPanel>();
    ASSERT_NE(winPanel, nullptr);
    ASSERT_TRUE(winPanel->IsResumeShown());
    // The back key presses the resume button.
    world.Input().PushKeyDown(Engine::KeyCode::Escape);
    world.Frame();
    world.Input().PushKeyUp(Engine::KeyCode::Escape);
    world.Frame();
    world.Seconds(1.0);
    ASSERT_NE(recorder.Last<Msg::ContinueGameRecord>(), nullptr);
    const auto started = recorder.Last<Analytics::LevelStartedEvent>();
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->Level(), 2);

    // Quitting saves the profile and the board.
    world.App().NotifyQuit();
    // No frame runs between the quit and this read, so the save must be written within NotifyQuit
    // itself.
    const std::string save = ReadFile(world.DataPath() / "save");
    std::string problem;
    const auto profile = Storages::LocalStorage::SavedForm(save, problem);
    ASSERT_TRUE(profile.has_value()) << problem << ": " << save;
    ASSERT_TRUE(profile->contains("Consumables"));
    // The counters are stored as JSON text inside a string field, so they need a second decoding
    // after the profile's own.
    const auto counts = Common::Json::Decode(profile->at("Consumables").get<std::string>());
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(counts->at(config.LevelConsumable()->Uid()), 2);
    EXPECT_GT(counts->value(config.TimeInGameConsumable()->Uid(), 0), 0) << "the level's play time was counted";
    // Starts are counted per level, under the level's number as text: one each for levels 1 and 2.
    EXPECT_EQ(profile->at("UserInfo").at("CountStartLevel").at("1"), 1);
    EXPECT_EQ(profile->at("UserInfo").at("CountStartLevel").at("2"), 1);
    const std::string progress = ReadFile(world.DataPath() / Storages::SaveProgress::ProgressFileName(GamePlay::GameMode::Stage()));
    EXPECT_TRUE(Storages::SaveProgress::IsBoardText(progress)) << progress;

    // The level's story is in the analytics file, each line stamped with the run's calendar time.
    std::vector<std::string> levelEvents;
    std::istringstream analytics(ReadFile(world.DataPath() / Tessera::Analytics::JsonLinesAnalyticsSink::FileName));
    for (std::string line; std::getline(analytics, line);) {
        const auto event = Common::Json::Decode(line);
        ASSERT_TRUE(event && event->contains("time")) << line;
        // With position 0, rfind matches only at the beginning, which makes it a prefix test. The
        // prefix stops after the first digit of the minutes, so stamps from 08:00 to 08:09 pass.
        EXPECT_EQ(event->at("time").get<std::string>().rfind("2027-01-15T08:0", 0), 0U) << line;
        const std::string name = event->value("event", "");
        if (name.rfind("level_", 0) == 0) {
            levelEvents.push_back(name + " " + Common::Json::Encode(event->at("parameters")));
        }
    }
    // Order matters as well as content: the level-up is written before the finish of level 1. Time
    // and score come from the recorded finish event, since they depend on the play. The last
    // level_count is 1 again because this is the first start of level 2.
    EXPECT_EQ(levelEvents,
              (std::vector<std::string>{
                  R"(level_start {"game_mode":"stage","level_count":1})",
                  R"(level_up {"level":2})",
                  fmt::format(R"(level_finish {{"game_mode":"stage","result":"win","time":{},"progress":{},"continue":0,"level_count":1}})",
                              finished->Time(), finished->Score()),
                  R"(level_start {"game_mode":"stage","level_count":1})",
              }));
}

// Two games in one process (as tests run them) share no sound requests and
// no scene services: each game's buttons ask its own bus, and each scene
// finds its own render world and event system.
TEST(TwoGamesInOneProcess, EachHearsOnlyItsOwnSoundsAndFindsOnlyItsOwnSceneServices) {
    Tessera::Tests::GameWindowsWorld first(1080, 1920);
    Tessera::Tests::GameWindowsWorld second(1080, 1920);
    ASSERT_TRUE(first.IsStarted());
    ASSERT_TRUE(second.IsStarted());
    first.Boot();
    second.Boot();
    // The list is captured by reference, so it has to outlive the subscription; below, the vectors
    // are declared first and therefore destroyed last. A message without a config is noted as
    // "none".
    const auto clips = [](Tessera::Tests::GameWindowsWorld& world, std::vector<std::string>& heard) {
        return world.Bus().Receive<Msg::PlayAudioClipMessage>(
            [&heard](const Msg::PlayAudioClipMessage& message) { heard.push_back(message.Config() ? message.Config()->Clip() : "none"); });
    };
    std::vector<std::string> firstHeard;
    std::vector<std::string> secondHeard;
    Engine::Subscription firstListening = clips(first, firstHeard);
    Engine::Subscription secondListening = clips(second, secondHeard);

    first.Bus().Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Stage(), 1, 10, 100));
    first.Seconds(0.4);
    first.Click("ButtonHome");
    // Gives the second game a turn to ask for a sound before its list is checked to be empty.
    second.Frame();

    EXPECT_EQ(firstHeard, (std::vector<std::string>{"Sounds/GameOver", "Sounds/Click"}));
    EXPECT_TRUE(secondHeard.empty());
    EXPECT_NE(Engine::RenderWorld::Of(first.World()), Engine::RenderWorld::Of(second.World()));
    EXPECT_NE(Engine::EventSystem::Of(first.World()), Engine::EventSystem::Of(second.World()));
}

}  // namespace
