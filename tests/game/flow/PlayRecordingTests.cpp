/*
 * Plays endless games with a bot, by pointer and by keys, and checks that their replay files lead
 * to the same board again. The hash of the live board is taken just before the recording stops or
 * the game is closed, then compared with the one in the decoded file, and the verifier must accept
 * that file. Recording has to be switched on before the game starts or is continued, because a
 * replay needs its starting point. The last test leaves the recorder off and checks the games kept
 * anyway.
 */
#include "common/inventory/IInventory.h"
#include "engine/assets/Resources.h"
#include "engine/core/Subscription.h"
#include "engine/input/Input.h"
#include "engine/storage/AtomicFile.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/BaseGameFSMObject.h"
#include "game/flow/GameServices.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/PlayMessages.h"
#include "game/messages/Records.h"
#include "game/model/BoardHash.h"
#include "game/model/GameField.h"
#include "game/profile/IUserProfile.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/HeadlessGame.h"
#include "game/replay/IReplayService.h"
#include "game/replay/RecentGames.h"
#include "game/replay/ReplayVerifier.h"
#include "game/view/BoardKeys.h"
#include "tests/game/flow/BotSupport.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace GamePlay = Tessera::GamePlay;
namespace Replay = Tessera::Replay;
using Tessera::Tests::MergeBot;
using Tessera::Tests::PlayWorld;

// The game booted with the recorder switched on, as --record starts it.
struct PlayRecording : ::testing::Test {
    PlayWorld world;
    // Loaded apart from the running game; decoding needs its grid and the verifier needs all of
    // it.
    GamePlay::PlayRules rules = GamePlay::PlayRules::Load(Engine::Resources(Tessera::Tests::AssetsFolder()));

    void SetUp() override {
        ASSERT_TRUE(world.IsStarted());
        FSM::Bootstrapper::Options options;
        options.Root.Services = FSM::DefaultGameServices(Tessera::Ads::AdsNetworkChoice::House, true);
        world.Boot(options);
    }

    // Drags up to wanted merges the bot finds, waiting for lines when it finds none; how many it made.
    int PlayMerges(FSM::BaseGameFSMObject& state, int wanted) {
        // A reference to the live field, so every search sees the board as the drag or line before
        // left it.
        const auto& field = state.Session()->GameField().Field();
        int merges = 0;
        // One turn is either a merge or a wait of a second, 60 at most. The result can fall short
        // of wanted when the turns run out or the game is lost, so callers check for a minimum.
        for (int turn = 0; turn < 60 && merges < wanted && !state.IsLost(); ++turn) {
            if (auto move = MergeBot::Find(field)) {
                MergeBot::Play(world, *state.GameView(), *move);
                ++merges;
            } else {
                world.Seconds(1.0);  // the next line
            }
        }
        return merges;
    }

    // The recorder's replay files, without the last games kept beside them.
    std::vector<std::string> RecorderFiles() {
        auto files = world.Data().ListFiles("*.replay");
        // A file name that RecentGames can read a number from belongs to the last games and is
        // dropped from the list.
        files.erase(std::remove_if(files.begin(), files.end(),
                                   [](const std::string& name) { return Replay::RecentGames::NumberOf(name).has_value(); }),
                    files.end());
        return files;
    }

    // The one seed-and-actions file the recorder wrote (its path in file), decoded.
    std::optional<Replay::ActionRecording> Written(std::filesystem::path& file) {
        const auto written = RecorderFiles();
        if (written.size() != 1U) {
            // ADD_FAILURE is used because an ASSERT returns without a value, which a function with
            // a result cannot do. The caller gets nullopt and has to stop by itself.
            ADD_FAILURE() << written.size() << " replay files written";
            return std::nullopt;
        }
        // Set as soon as one file is found, so it names the file even when reading or decoding
        // fails afterwards.
        file = world.DataPath() / written.front();
        const std::optional<std::string> text = Engine::AtomicFile::Read(file);
        if (!text) {
            ADD_FAILURE() << "cannot read " << file;
            return std::nullopt;
        }
        auto decoded = Replay::ActionReplayFile::Decode(*text, *rules.Grid);
        EXPECT_TRUE(decoded.Content) << decoded.Refusal;
        return std::move(decoded.Content);
    }

    // The verifier's answer for a replay file, and what it said.
    int Check(const std::filesystem::path& file, std::string& said) const {
        // Status 0 means the replay verified, 1 that it ran to another result than the recorded
        // one. The text in said is replaced, not added to.
        std::ostringstream out;
        const int status = Replay::ReplayVerifier::CheckFile(file, rules, out);
        said = out.str();
        return status;
    }
};

TEST_F(PlayRecording, AGamePlayedByPointerVerifiesToItsRecordedHashAndOneChangedActionDoesNot) {
    Replay::IReplayService& replays = world.Root().ReplayManager();
    replays.StartRecord();
    auto* state = world.StartNewGame<FSM::BaseGameFSMObject>(GamePlay::GameMode::Endless());
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->IsPlayable());
    const auto& field = state->Session()->GameField().Field();
    const auto& config = *state->GamePlayConfig();
    // Taken before a booster is used, as the base for the two counts further down.
    const auto stockBefore = Replay::HeadlessGame::StockOf(config, world.Root().UserProfile());
    const auto play = [&](int wanted) { return PlayMerges(*state, wanted); };
    // One drag fewer than asked for is accepted, since the board decides how many merges turn up.
    ASSERT_GE(play(4), 3) << "too few drags to tell a recording from an empty one";
    // Drags that merge nothing: a piece pulled a little way sideways and let
    // go, so it glides home, and one let go in the middle of the next cell.
    const auto& grid = field.Config();
    int letGo = 0;
    for (int index = 0; index < grid.Dimensions() && letGo < 2; ++index) {
        const auto at = grid.GetIndices(index);
        // Empty cells have no piece to pull, and a piece in the last column has no cell to its
        // right to be pulled towards.
        if (field.IsEmpty(index) || at.X + 1 >= grid.CountColumns()) {
            continue;
        }
        const auto* area = state->GameView()->FieldAreaView();
        // GetPos takes the row first and the column second, the other way round from GetIndex.
        const Engine::Vector3 from = area->GetPos(at.Y, at.X);
        const Engine::Vector3 next = area->GetPos(at.Y, at.X + 1);
        // The reach is a share of the distance to the next cell. With cells 1.0 apart, a piece at
        // x 2.0 is let go at 2.4 the first time, and another at 3.0, the middle of its neighbour,
        // the second time.
        const float reach = letGo == 0 ? 0.4F : 1.0F;
        world.Drag(from, {from.X + (next.X - from.X) * reach, from.Y, 0.0F}, 4);
        // Gives the piece time to glide home or settle before the next one is looked for on the
        // same live board.
        world.Seconds(0.5);
        ++letGo;
    }
    ASSERT_EQ(letGo, 2);
    // Boosters from the stock the recording starts with, with drags and lines between them.
    world.Bus().Publish<Tessera::Messages::UseBoosterRecord>(config.FrozeConsumable()->Uid(), 1);
    play(2);
    // Waits out the full freeze, so the second booster is used with the lines running again.
    world.Seconds(config.TimeFroze());
    world.Bus().Publish<Tessera::Messages::UseBoosterRecord>(config.Remove3LineConsumable()->Uid(), 1);
    world.Seconds(1.0);
    play(2);
    ASSERT_FALSE(state->IsLost());
    const auto& stock = world.Root().UserProfile().Inventory().Inventory();
    EXPECT_EQ(stock.GetConsumableCount(config.FrozeConsumable()->Uid()), stockBefore.at(config.FrozeConsumable()->Uid()) - 1);
    EXPECT_EQ(stock.GetConsumableCount(config.Remove3LineConsumable()->Uid()), stockBefore.at(config.Remove3LineConsumable()->Uid()) - 1);
    world.Seconds(0.7);
    // No frame runs between this hash and StopRecord, so both describe the same board. A wait
    // between them would let the live board move on.
    const std::uint64_t liveHash = Tessera::Model::Field::BoardHash(field);
    replays.StopRecord();

    const auto written = RecorderFiles();
    ASSERT_EQ(written.size(), 1U);
    const std::filesystem::path file = world.DataPath() / written.front();
    const std::optional<std::string> text = Engine::AtomicFile::Read(file);
    ASSERT_TRUE(text) << file;
    EXPECT_EQ(Replay::ActionReplayFile::FormatOf(*text), Replay::ActionRecording::CurrentFormat);
    std::string said;
    EXPECT_EQ(Check(file, said), 0) << said;
    const auto decoded = Replay::ActionReplayFile::Decode(*text, *rules.Grid);
    ASSERT_TRUE(decoded.Content) << decoded.Refusal;
    EXPECT_EQ(decoded.Content->BoardHash, liveHash);
    // Recorded entries are variants, and get_if gives null for one that is not a play action, so
    // those are not counted.
    const auto count = [&actions = decoded.Content->Actions](GamePlay::PlayAction::Kind kind) {
        return std::count_if(actions.begin(), actions.end(), [kind](const Replay::RecordedAction& recorded) {
            const auto* action = std::get_if<GamePlay::PlayAction>(&recorded.What);
            return action && action->Type == kind;
        });
    };
    EXPECT_EQ(count(GamePlay::PlayAction::Kind::UseBooster), 2);
    EXPECT_GE(count(GamePlay::PlayAction::Kind::Drop), 2) << "the drags that merged nothing end in a drop";

    // The last pick-up (a merge's) turned into a move of no held block: that drag never happened.
    Replay::ActionRecording changed = *decoded.Content;
    // Searches from the back, so the pick-up found is the last one in the game.
    const auto capture = std::find_if(changed.Actions.rbegin(), changed.Actions.rend(), [](const Replay::RecordedAction& recorded) {
        const auto* action = std::get_if<GamePlay::PlayAction>(&recorded.What);
        return action && action->Type == GamePlay::PlayAction::Kind::Capture;
    });
    ASSERT_NE(capture, changed.Actions.rend());
    // The entry keeps its place and its point and changes its kind alone. The moves and the drop
    // that follow then have no piece to act on, so the merge is missing from the replayed board.
    capture->What = GamePlay::PlayAction::MoveTo(std::get<GamePlay::PlayAction>(capture->What).Point);
    // The name does not end in .replay, so RecorderFiles would not list it.
    const std::filesystem::path changedFile = world.DataPath() / "changed.rec";
    ASSERT_TRUE(Engine::AtomicFile::Write(changedFile, Replay::ActionReplayFile::Encode(changed)));
    // The changed recording still carries the live game's hash, which its own replay no longer
    // reaches, hence status 1.
    EXPECT_EQ(Check(changedFile, said), 1) << said;
    EXPECT_NE(Replay::ReplayVerifier::Verify(changed, rules).BoardHash, liveHash);
}

// Every action reaches the session by one path that records it: the
// recording holds exactly the actions the session took, in their order, the
// pointer's drags and the keys' alike, and verifies.
TEST_F(PlayRecording, TheRecordingHoldsExactlyTheActionsTheSessionTookByPointerAndByKeys) {
    Replay::IReplayService& replays = world.Root().ReplayManager();
    replays.StartRecord();
    auto* state = world.StartNewGame<FSM::BaseGameFSMObject>(GamePlay::GameMode::Endless());
    ASSERT_NE(state, nullptr);
    std::vector<GamePlay::PlayAction> taken;
    // Subscribed before the first drag, because an action missed here would make the lists differ
    // at the end. The list is declared first, so it outlives the subscription that writes to it.
    Engine::Subscription applied =
        state->Session()->Applied().Subscribe([&](const GamePlay::PlayAction& action) { taken.push_back(action); });
    ASSERT_GE(PlayMerges(*state, 2), 1);
    // By keys: the cursor appears on the bottom row's middle, takes the piece there, moves it a cell and drops it.
    const auto key = [this](Engine::KeyCode code) {
        // Press and release get a frame each, so pressing the same key again counts as a new
        // press.
        world.Input().PushKeyDown(code);
        world.Frame();
        world.Input().PushKeyUp(code);
        world.Frame();
    };
    key(Engine::KeyCode::Left);
    const auto* keys = world.World().FindObjectOfType<Tessera::View::BoardKeys>();
    ASSERT_NE(keys, nullptr);
    const auto& field = state->Session()->GameField().Field();
    const int bottom = field.Config().CountRows() - 1;
    int column = 0;
    // Stops at the leftmost piece of the bottom row. The column is tested first, so IsEmpty is not
    // asked about a cell beyond the row.
    while (column < field.Config().CountColumns() && field.IsEmpty(field.Config().GetIndex(column, bottom))) {
        ++column;
    }
    ASSERT_LT(column, field.Config().CountColumns()) << "a piece on the bottom row";
    // Walks the cursor one cell per key: from column 3 to column 1 takes two presses of Left. The
    // limit of 20 ends the loop if the cursor does not get there, and the checks below then report
    // it.
    for (int step = 0; step < 20 && keys->Cursor().X != column; ++step) {
        key(keys->Cursor().X < column ? Engine::KeyCode::Right : Engine::KeyCode::Left);
    }
    for (int step = 0; step < 20 && keys->Cursor().Y != bottom; ++step) {
        // Rows count downwards, so a smaller Y than the bottom row's needs Down.
        key(keys->Cursor().Y < bottom ? Engine::KeyCode::Down : Engine::KeyCode::Up);
    }
    ASSERT_EQ(keys->Cursor().X, column);
    ASSERT_EQ(keys->Cursor().Y, bottom);
    // The index of the first action the keys cause, as the pointer's actions fill the list up to
    // here.
    const std::size_t beforeKeys = taken.size();
    key(Engine::KeyCode::Space);
    key(Engine::KeyCode::Up);
    key(Engine::KeyCode::Space);
    world.Seconds(0.7);
    // Has to stop the test when nothing was added, because the next line reads at that index.
    ASSERT_GT(taken.size(), beforeKeys) << "the keys took a piece";
    EXPECT_EQ(taken[beforeKeys].Type, GamePlay::PlayAction::Kind::Capture);
    const std::uint64_t liveHash = Tessera::Model::Field::BoardHash(state->Session()->GameField().Field());
    replays.StopRecord();

    std::filesystem::path file;
    const auto recording = Written(file);
    ASSERT_TRUE(recording);
    std::vector<GamePlay::PlayAction> recorded;
    for (const auto& action : recording->Actions) {
        // Entries of other kinds are left out, since the session's Applied reports play actions
        // alone and the lists must match one to one.
        if (const auto* played = std::get_if<GamePlay::PlayAction>(&action.What)) {
            recorded.push_back(*played);
        }
    }
    EXPECT_EQ(recorded, taken);
    EXPECT_EQ(recording->BoardHash, liveHash);
    std::string said;
    EXPECT_EQ(Check(file, said), 0) << said;
}

TEST_F(PlayRecording, AContinuedGameIsRecordedFromItsSavedBoardAndVerifies) {
    auto* first = world.StartNewGame<FSM::BaseGameFSMObject>(GamePlay::GameMode::Endless());
    ASSERT_NE(first, nullptr);
    ASSERT_GE(PlayMerges(*first, 2), 1);
    // Leaves with saving. This first game ran before StartRecord, so the recorder writes one file
    // in all, as Written demands.
    world.Bus().Publish<Tessera::Messages::PlayerClickCloseMessage>(true);
    world.Seconds(0.5);

    Replay::IReplayService& replays = world.Root().ReplayManager();
    replays.StartRecord();
    // The false continues the saved game. The recording is already on, so it can take in the board
    // the game goes on from.
    world.Bus().Publish<Tessera::Messages::StartGameMessage>(false, GamePlay::GameMode::Endless());
    world.Seconds(0.2);
    auto* state = world.Root().Fsm().CurrentStateAs<FSM::BaseGameFSMObject>();
    ASSERT_NE(state, nullptr);
    ASSERT_GE(PlayMerges(*state, 3), 2);
    world.Seconds(0.7);
    const std::uint64_t liveHash = Tessera::Model::Field::BoardHash(state->Session()->GameField().Field());
    replays.StopRecord();

    std::filesystem::path file;
    const auto recording = Written(file);
    ASSERT_TRUE(recording);
    EXPECT_FALSE(recording->Board.is_null()) << "the saved board it went on from heads the file";
    EXPECT_EQ(recording->BoardHash, liveHash);
    std::string said;
    EXPECT_EQ(Check(file, said), 0) << said;
}

TEST_F(PlayRecording, EveryGameIsKeptAmongTheLastGamesWithoutTheRecorderAndVerifies) {
    Replay::IReplayService& replays = world.Root().ReplayManager();
    ASSERT_FALSE(replays.IsRecord());
    std::vector<std::uint64_t> hashes;
    for (int game = 0; game < 2; ++game) {
        world.Bus().Publish<Tessera::Messages::StartGameMessage>(true, GamePlay::GameMode::Endless());
        // A second into each game before the bot drags: on some boards a drag 0.2 s in reached
        // nothing (seed 4063497472 left the first game with no action, so it was never kept). The
        // second game waits a second longer, so it is never taken for the first played on further.
        world.Seconds(1.0 + game);
        auto* state = world.Root().Fsm().CurrentStateAs<FSM::BaseGameFSMObject>();
        ASSERT_NE(state, nullptr);
        ASSERT_GE(PlayMerges(*state, 2), 1);
        world.Seconds(0.7);
        // Taken before the close, while the session still exists, and stored in the order the
        // games were played.
        hashes.push_back(Tessera::Model::Field::BoardHash(state->Session()->GameField().Field()));
        world.Bus().Publish<Tessera::Messages::PlayerClickCloseMessage>(true);
        world.Seconds(0.5);
    }
    // With the recorder off no file of its own may appear; the games kept come from the other
    // list.
    EXPECT_TRUE(RecorderFiles().empty());
    const auto kept = replays.GetRecentGames();
    ASSERT_EQ(kept.size(), 2U);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // An unreadable file is decoded as an empty text, so it ends in the check below with the
        // decoder's refusal.
        const auto decoded = Replay::ActionReplayFile::Decode(Engine::AtomicFile::Read(kept[i].File).value_or(""), *rules.Grid);
        ASSERT_TRUE(decoded.Content) << decoded.Refusal;
        // The two lists run in opposite directions: with two games, entry 0 is compared with hash
        // 1 and entry 1 with hash 0.
        EXPECT_EQ(decoded.Content->BoardHash, hashes[kept.size() - 1 - i]) << "newest first";
        EXPECT_EQ(kept[i].Score, decoded.Content->Score);
        // The length comes from the simulated steps, not from a clock: 600 steps of 0.02 seconds
        // would be 12 seconds.
        EXPECT_DOUBLE_EQ(kept[i].Seconds, static_cast<double>(decoded.Content->Steps) * decoded.Content->StepSeconds);
        std::string said;
        EXPECT_EQ(Check(kept[i].File, said), 0) << said;
    }
}

}  // namespace
