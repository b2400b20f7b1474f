#include "common/inventory/IInventory.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/flow/GameServices.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/messages/PlayMessages.h"
#include "game/model/BoardHash.h"
#include "game/profile/IUserProfile.h"
#include "game/replay/IReplayService.h"
#include "tests/game/flow/BotSupport.h"
#include "tests/game/ui/GameWindowsWorld.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace {

using namespace Tessera;
using Tessera::Tests::MergeBot;

// The shipped assets with a first stage level won at 12 points, so that a few
// scripted merges reach a level-up.
class LowTargetAssets {
public:
    LowTargetAssets() {
        std::filesystem::copy(Tessera::Tests::AssetsFolder(), _folder.Path(), std::filesystem::copy_options::recursive);
        std::ofstream(_folder.Path() / "Configs" / "LevelsConfig.json") << R"({
  "_evenLevelReward": [{"_count": 1, "_data": "Configs/Consumables/Froze"}],
  "_oddLevelReward": [{"_count": 1, "_data": "Configs/Consumables/Remove3Line"}],
  "_scoreData": [{"LevelThreshold": 1, "Score": 12}, {"LevelThreshold": 100, "Score": 1000}]
})";
    }
    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    Tessera::Tests::TempFolder _folder;
};

struct Outcome {
    std::uint64_t BoardHash = 0;
    std::map<std::string, int> Counts;
    std::string Line;  // the logged "…: board hash H, score N" after its heading
};

// One game world with the recorder switched as asked, its log lines kept.
class Game {
public:
    Game(const std::filesystem::path& assets, bool isRecorderOn) : world(450, 800, false, assets) {
        world.Boot(Ads::AdsNetworkChoice::None, {}, isRecorderOn);
        _log = Engine::Log::Listen([this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }

    Replay::IReplayService& Replays() { return world.Root().ReplayManager(); }
    FSM::GameStageFsmObject* Stage() { return world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>(); }
    Common::IInventory& Inventory() { return world.Root().UserProfile().Inventory().Inventory(); }

    Outcome Result(const std::string& heading) {
        Outcome outcome;
        if (FSM::GameStageFsmObject* stage = Stage()) {
            outcome.BoardHash = Model::Field::BoardHash(stage->GamePlayManager()->GameField().Field());
        }
        for (const char* uid : {"Score", "Level", "MaxBlockValue", "Remove3Line", "Froze"}) {
            outcome.Counts[uid] = Inventory().GetConsumableCount(uid);
        }
        for (const auto& line : lines) {
            if (line.rfind(heading + ": board hash ", 0) == 0) {
                outcome.Line = line.substr(heading.size());
            }
        }
        return outcome;
    }

    // Drags the bot's next merge with the pointer; false when the board offers none.
    bool Merge() {
        FSM::GameStageFsmObject* stage = Stage();
        const auto move = stage ? MergeBot::Find(stage->GamePlayManager()->GameField().Field()) : std::nullopt;
        if (!move) {
            return false;
        }
        MergeBot::Play(world, *stage->GameView(), *move);
        return true;
    }

    Tessera::Tests::GameWindowsWorld world;
    std::vector<std::string> lines;

private:
    Engine::Subscription _log;
};

// A scripted stage game, recorded over pointer events (the play button,
// drags, the win panel's continue and a booster button), is played back
// from its file in a fresh world: the board, the score and the inventory
// come out exactly as the live game left them.
TEST(RecordedGame, PlaysBackToTheSameBoardScoreAndInventory) {
    const LowTargetAssets assets;
    std::string file;
    Outcome live;
    {
        Game game(assets.Path(), true);
        ASSERT_TRUE(game.world.IsStarted());
        game.Inventory().UpdateConsumables({{"Remove3Line", 2}, {"Level", 1}});
        game.Replays().StartRecord();
        game.world.Click("ButtonPlayStage");
        game.world.Seconds(0.5);
        ASSERT_NE(game.Stage(), nullptr);

        for (int move = 0; move < 30 && game.Inventory().GetConsumableCount("Level") == 1; ++move) {
            if (!game.Merge()) {
                game.world.Seconds(1.0);  // the next line may bring a pair
            }
        }
        ASSERT_EQ(game.Inventory().GetConsumableCount("Level"), 2) << "the script reaches a level-up";
        game.world.Seconds(5.5);  // the win panel offers its continue after a while
        game.world.Click("ButtonResume");
        game.world.Seconds(1.0);
        game.world.Click(game.world.ScreenCentre(*game.world.Get("Tool_Remove3Line").FindChild("ButtonUse")));
        game.world.Seconds(1.0);
        // Lines on the spawn timer, with drags between them.
        for (int turn = 0; turn < 3; ++turn) {
            game.world.Seconds(9.0);
            game.Merge();
        }
        game.world.Seconds(0.5);
        game.Replays().StopRecord();
        live = game.Result("Recording stopped");
        EXPECT_EQ(game.world.Root().UserProfile().Statistics().Figures("Stage", Tessera::Profile::GameKind::Ranked).GamesPlayed, 1)
            << "the level won is a game of the player's";

        const auto saves = game.Replays().GetSaves();
        ASSERT_EQ(saves.size(), 1U);
        file = *Engine::AtomicFile::Read(saves[0]);
    }
    ASSERT_FALSE(live.Line.empty());
    EXPECT_EQ(live.Counts["Remove3Line"], 2) << "two held, one used, one the level's reward";

    Game replay(assets.Path(), false);
    const auto path = replay.world.DataPath() / "recorded.rec";
    ASSERT_TRUE(Engine::AtomicFile::Write(path, file));
    bool isFinished = false;
    auto finished = replay.Replays().PlaybackFinished().Subscribe([&] { isFinished = true; });
    // Taken as playback reports its end, before the recorded game is left.
    Outcome played;
    int playedBackGames = -1;
    auto reported = replay.world.Root().MessageBroker().Receive<Tessera::Messages::ReplayReportMessage>(
        [&](const Tessera::Messages::ReplayReportMessage&) {
            played = replay.Result("Replay finished");
            playedBackGames =
                replay.world.Root().UserProfile().Statistics().Figures("Stage", Tessera::Profile::GameKind::Ranked).GamesPlayed;
        });
    ASSERT_TRUE(replay.Replays().Play(path));
    for (int second = 0; second < 120 && !isFinished; ++second) {
        replay.world.Seconds(1.0);
    }
    ASSERT_TRUE(isFinished);
    played.Line = replay.Result("Replay finished").Line;

    EXPECT_EQ(played.Line, live.Line);
    EXPECT_EQ(played.BoardHash, live.BoardHash);
    EXPECT_EQ(played.Counts, live.Counts);
    EXPECT_EQ(playedBackGames, 0) << "a game played back is not the player's to count";
}

}  // namespace
