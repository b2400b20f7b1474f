/*
 * Drives the replay recorder and player from outside: tests boot a whole game in a temporary
 * world, publish messages on its bus, step frames, and then look at the files in the data folder,
 * the state of the game and the warnings logged. Recordings made by hand go through the same
 * encoder, so playback and refusal can be tested with records whose times are known. A world test
 * has to call Boot before it asks for the replay service. The file name and file form tests need
 * no world and call those functions directly.
 */
#include "common/inventory/IInventory.h"
#include "common/routines/RoutineRunner.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Label.h"
#include "game/flow/GameServices.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/PlayMessages.h"
#include "game/messages/Records.h"
#include "game/model/FieldConfig.h"
#include "game/profile/IUserProfile.h"
#include "game/profile/LocalStorage.h"
#include "game/replay/IReplayService.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayManager.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tessera;
namespace Msg = Tessera::Messages;
using Tessera::Tests::MessageRecorder;
using Tessera::Tests::PlayWorld;

// The shipped grid, which the booted game plays on.
const Model::Field::FieldConfig& Grid() {
    // Built at the first call and kept to the end of the process, so the reference handed to
    // Decode stays valid in whichever test asks for it.
    static const Model::Field::FieldConfig grid(Model::Field::FieldConfig::DefaultColumns, Model::Field::FieldConfig::DefaultRows);
    return grid;
}

// The booted game with the recorder's master switch as asked.
class ReplayManagerTest : public ::testing::Test {
protected:
    // With no seed given the option stays empty; with one, as with 77 below, a new game of the
    // player's own starts from that number. The switch governs recording alone: tests booted with
    // false still play recordings back.
    void Boot(bool isRecorderOn, std::optional<std::uint64_t> fixedSeed = std::nullopt) {
        ASSERT_TRUE(world.IsStarted());
        FSM::Bootstrapper::Options options;
        options.Root.Services = FSM::DefaultGameServices(Ads::AdsNetworkChoice::None, isRecorderOn);
        options.Root.FixedSeed = fixedSeed;
        // The qualified name calls the Boot of PlayWorld itself, the one that takes these options,
        // whatever the derived world declares under that name.
        world.PlayWorld::Boot(options);
    }
    // Fetched from the root at each call and not kept in the fixture, because the root is there to
    // ask only once Boot has run.
    Replay::IReplayService& Replays() { return world.Root().ReplayManager(); }

    // A file of this game's version with these records, in the data folder.
    std::filesystem::path WriteFile(const std::string& name, std::vector<std::shared_ptr<Msg::BaseRecordMessage>> records,
                                    const std::string& version = "test") {
        // Seed, profile and tail keep their defaults here; a test that needs them fills a
        // Recording of its own. The default version "test" is the one the booted game accepts,
        // while "0.0.9" is used below to get a refusal.
        Replay::Recording recording;
        recording.GameVersion = version;
        recording.Mode = &GamePlay::GameMode::Stage();
        recording.Records = std::move(records);
        // The file lies in the data folder, so one named *.rec is counted by GetSaves beside the
        // recordings the game itself writes.
        const auto path = world.DataPath() / name;
        EXPECT_TRUE(Engine::AtomicFile::Write(path, Replay::ReplayFile::Encode(recording)));
        return path;
    }

    // The time stamp is the gap in seconds since the record before, not a time from the start:
    // stamps 0, 0.5, 0 put the last two records both at 0.5 s.
    static std::shared_ptr<Msg::BaseRecordMessage> Drop(int index, float timeStamp) {
        auto drop = std::make_shared<Msg::DropCellRecord>(index);
        drop->SetTimeStamp(timeStamp);
        return drop;
    }

    // Gives null where no object has this name, so callers must check the result before they read
    // the text.
    const Engine::Label* FindLabel(const std::string& name) {
        const Engine::GameObject* found = world.Find(name);
        return found ? found->GetComponent<Engine::Label>() : nullptr;
    }

    // gtest makes a new fixture object for each test, so every test has a world of its own and
    // boots it itself.
    Tessera::Tests::GameWindowsWorld world{450, 800};
};

// StartRecord has to be ignored with the switch off, and a StopRecord with nothing running has to
// write nothing. The folder is listed as well as GetSaves, so the result does not hang on the
// replay service's own account.
TEST_F(ReplayManagerTest, WithTheMasterSwitchOffNothingIsRecordedOrWritten) {
    Boot(false);
    Replays().StartRecord();
    EXPECT_FALSE(Replays().IsRecord());
    world.Bus().Publish<Msg::ButtonPlayClickMessage>(GamePlay::GameMode::Stage(), false);
    world.Seconds(0.5);
    Replays().StopRecord();
    EXPECT_TRUE(Replays().GetSaves().empty());
    EXPECT_TRUE(world.Data().ListFiles("*.rec").empty());
}

// The waits are 0.5 s, 1.25 s and 0.25 s, with a drop after each of the first two. The file should
// then hold a click at 0, a spawn and a drop that share the first 0.5 s, a drop 1.25 s later, and
// a tail of 0.25 s.
TEST_F(ReplayManagerTest, RecordsAreStampedWithTheSecondsSinceThePreviousOne) {
    Boot(true);
    Replays().StartRecord();
    ASSERT_TRUE(Replays().IsRecord());
    world.Bus().Publish<Msg::ButtonPlayClickMessage>(GamePlay::GameMode::Stage(), false);
    world.Seconds(0.5);
    world.Bus().Publish<Msg::DropCellRecord>(3);
    world.Seconds(1.25);
    world.Bus().Publish<Msg::DropCellRecord>(4);
    // Time after the last record belongs to no record; it is kept as the tail, so a playback can
    // last as long as the game did.
    world.Seconds(0.25);
    Replays().StopRecord();
    EXPECT_FALSE(Replays().IsRecord());

    const auto saves = Replays().GetSaves();
    ASSERT_EQ(saves.size(), 1U);
    const auto text = Engine::AtomicFile::Read(saves[0]);
    ASSERT_TRUE(text);
    const auto decoded = Replay::ReplayFile::Decode(*text, "test", Grid());
    ASSERT_TRUE(decoded.Content) << decoded.Refusal;
    const auto& records = decoded.Content->Records;
    ASSERT_EQ(records.size(), 4U);  // the play click, the lines the new game started with, two drops
    EXPECT_EQ(&decoded.Content->Mode->Name(), &GamePlay::GameMode::Stage().Name());
    // The click was published with false, yet it must read back with ForceStart set.
    const auto click = std::dynamic_pointer_cast<Msg::ButtonPlayClickMessage>(records[0]);
    ASSERT_TRUE(click);
    EXPECT_TRUE(click->ForceStart()) << "a replay must start a new game even where a saved one waits";
    EXPECT_NEAR(records[0]->TimeStamp(), 0.0, 1e-6);
    EXPECT_TRUE(std::dynamic_pointer_cast<Msg::SpawnRecord>(records[1]));
    // When within the first half second the new game spawns its lines is not fixed here, so only
    // the sum of the two gaps is checked: from click to spawn and from spawn to the first drop.
    EXPECT_NEAR(records[1]->TimeStamp() + records[2]->TimeStamp(), 0.5, 0.02);
    EXPECT_NEAR(records[3]->TimeStamp(), 1.25, 0.02);
    EXPECT_NEAR(decoded.Content->TailSeconds, 0.25, 0.02);
    EXPECT_FALSE(decoded.Content->Profile.empty()) << "the profile at the play click heads the file";
}

// StopRecord is not called: the quit notice alone has to end the recording and write its file.
TEST_F(ReplayManagerTest, ARecordingStillRunningWhenTheGameQuitsIsWritten) {
    Boot(true);
    Replays().StartRecord();
    world.Bus().Publish<Msg::ButtonPlayClickMessage>(GamePlay::GameMode::Endless(), false);
    world.Seconds(0.5);
    world.App().NotifyQuit();
    EXPECT_FALSE(Replays().IsRecord());
    EXPECT_EQ(Replays().GetSaves().size(), 1U);
}

// Names go by the minute: recordings stopped in the same minute, or one
// finding a file of its name, each get a file of their own.
TEST_F(ReplayManagerTest, ARecordingNeverReplacesAnother) {
    Boot(true);
    // Whatever minute the clock turns to meanwhile, the name it gives is taken.
    const std::time_t now = std::time(nullptr);
    // Two names are taken, for this minute and for the next, so the test holds even if the minute
    // turns while it runs.
    std::vector<std::string> taken;
    for (const std::time_t at : {now, now + 60}) {
        // localtime hands back a buffer that its next call overwrites, so the result is used at
        // once and no pointer to it is kept.
        taken.push_back(Replay::ReplayManager::FileName(*std::localtime(&at)));
        ASSERT_TRUE(world.Data().WriteText(taken.back(), "an earlier recording"));
    }
    for (int recording = 0; recording < 3; ++recording) {
        Replays().StartRecord();
        world.Bus().Publish<Msg::ButtonPlayClickMessage>(GamePlay::GameMode::Stage(), false);
        world.Seconds(0.1);
        Replays().StopRecord();
        // Each round leaves its game before the next click, so that all three recordings begin
        // with a new play click of their own.
        world.Bus().Publish<Msg::PlayerClickCloseMessage>(false);
        world.Frame();
    }
    // Two files written above plus three recordings. The two hold plain text and still count,
    // since saves are listed by name and not by content.
    EXPECT_EQ(Replays().GetSaves().size(), 5U);
    for (const std::string& name : taken) {
        EXPECT_EQ(world.Data().ReadText(name), "an earlier recording") << name;
    }
    // Cuts the four characters of ".rec" and puts the number before the extension: 7_3_02_05.rec
    // gives 7_3_02_05_2.rec. Decoding it then shows that a real recording went there.
    const auto second = taken.front().substr(0, taken.front().size() - 4) + "_2.rec";
    ASSERT_TRUE(world.Data().Exists(second)) << second;
    EXPECT_TRUE(Replay::ReplayFile::Decode(*world.Data().ReadText(second), "test", Grid()).Content);
}

// Play has to end the running recording itself. If it did not, the messages published by the
// playback could end up in the player's own recording.
TEST_F(ReplayManagerTest, ARecordingRunningWhenAPlaybackStartsIsWrittenFirst) {
    Boot(true);
    const auto file = WriteFile("other.rec", {Drop(1, 0.0F)});
    Replays().StartRecord();
    world.Bus().Publish<Msg::ButtonPlayClickMessage>(GamePlay::GameMode::Stage(), false);
    world.Seconds(0.5);
    ASSERT_TRUE(Replays().Play(file));
    EXPECT_FALSE(Replays().IsRecord());
    EXPECT_EQ(Replays().GetSaves().size(), 2U) << "the recording beside the one played";
}

// The stamps are 0, 0, 0.5 and 0. The first record goes out inside Play, the second two frames
// later although its gap is 0, the third 0.5 s after the second, and the fourth in the same frame
// as the third.
TEST_F(ReplayManagerTest, PlaybackPublishesTheSecondRecordTwoFramesAfterTheFirstThenKeepsTheRecordedSpacing) {
    Boot(false);
    const auto file = WriteFile("spacing.rec", {Drop(1, 0.0F), Drop(2, 0.0F), Drop(3, 0.5F), Drop(4, 0.0F)});
    std::vector<std::pair<int, double>> published;
    auto heard = world.Bus().Receive<Msg::DropCellRecord>(
        [&](const Msg::DropCellRecord& record) { published.emplace_back(record.Index(), world.World().GetTime().RealtimeSinceStartup()); });
    bool isFinished = false;
    auto finished = Replays().PlaybackFinished().Subscribe([&] { isFinished = true; });

    // From inside a frame, as the replay list's button and the command line start it.
    bool isPlayed = false;
    // The coroutine reads its captures through the lambda object, not through a copy in its own
    // frame. The lambda must therefore be a named local that outlives the routine; a temporary
    // would be gone by the time the routine resumes.
    auto playInFrame = [&]() -> Common::Routine {
        co_await Common::WaitForNextFrame{};
        isPlayed = Replays().Play(file);
    };
    world.Root().RoutineRunner().StartRoutine(playInFrame());
    // Stops right after the frame in which Play ran. A frame or two more and the second record
    // would be out as well, and the count of one below would fail.
    for (int frame = 0; frame < 3 && !isPlayed; ++frame) {
        world.Frame();
    }
    ASSERT_TRUE(isPlayed);
    EXPECT_TRUE(Replays().IsPlaying());
    ASSERT_EQ(published.size(), 1U) << "the first record goes out at once";
    world.Seconds(1.0);
    ASSERT_EQ(published.size(), 4U);
    // The two-frame gap is a fixed number of frames, hence the tight tolerance. The 0.5 s gap can
    // end between two frames and is then served at a frame, so it may be off by up to one.
    EXPECT_NEAR(published[1].second - published[0].second, 2 * PlayWorld::FrameSeconds, 1e-6);
    EXPECT_NEAR(published[2].second - published[1].second, 0.5, PlayWorld::FrameSeconds);
    // Compared exactly, since both times were read from the clock within a single frame.
    EXPECT_EQ(published[3].second, published[2].second) << "records of one recorded frame come in one frame";
    EXPECT_TRUE(isFinished);
}

// Someone else's recorded game stands in for the player's while it plays;
// once it is over the player's own profile and seed are back, games are
// saved again and another recording can be watched.
TEST_F(ReplayManagerTest, WhenPlaybackEndsThePlayersOwnProfileAndSeedComeBackAndSavingResumes) {
    // Two sets of values are kept apart all through: the recording holds 9 Froze, best score 55
    // and seed 4242; the player has 3 Froze, best score 321 and seed 77. Whichever number shows up
    // tells whose data is in use.
    Boot(false, 77);
    Common::IInventory& inventory = world.Root().UserProfile().Inventory().Inventory();
    inventory.UpdateConsumables({{"Froze", 9}});
    world.Root().UserProfile().Info().SetBestScore(GamePlay::GameMode::Stage(), 55);
    Replay::Recording recording;
    recording.GameVersion = "test";
    recording.Mode = &GamePlay::GameMode::Stage();
    recording.Seed = 4242;
    // The profile is copied into the recording while it still holds 9 and 55. The player's own
    // values are set only after the file is written; the other way round both sides would be equal
    // and the test would prove nothing.
    world.Root().UserProfile().FillData(recording.Profile);
    recording.Records = {std::make_shared<Msg::ButtonPlayClickMessage>(GamePlay::GameMode::Stage(), true), Drop(1, 0.0F), Drop(2, 0.5F)};
    const auto file = world.DataPath() / "theirs.rec";
    ASSERT_TRUE(Engine::AtomicFile::Write(file, Replay::ReplayFile::Encode(recording)));
    inventory.UpdateConsumables({{"Froze", 3}});
    world.Root().UserProfile().Info().SetBestScore(GamePlay::GameMode::Stage(), 321);

    bool isFinished = false;
    auto finished = Replays().PlaybackFinished().Subscribe([&] { isFinished = true; });
    ASSERT_TRUE(Replays().Play(file));
    // A quarter of a second falls before the last drop, which is due 0.5 s after the one before
    // it, so the playback is still running when the seed and the stock are looked at.
    world.Seconds(0.25);
    const auto* replayed = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(replayed, nullptr);
    EXPECT_EQ(replayed->Seed(), 4242U);
    EXPECT_EQ(inventory.GetConsumableCount("Froze"), 9);
    world.Seconds(1.0);
    ASSERT_TRUE(isFinished);

    EXPECT_FALSE(Replays().IsPlaying());
    EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr) << "the recorded game is left for the menu";
    EXPECT_EQ(inventory.GetConsumableCount("Froze"), 3);
    world.Frame();
    // The label is looked up only in the menu state; in any other state best is null and the next
    // line stops the test before it is read.
    const auto* best = world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>() ? FindLabel("BestStage") : nullptr;
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->Text(), "321") << "the menu shows the player's own best";
    const auto* own = world.StartNewGame<FSM::GameStageFsmObject>(GamePlay::GameMode::Stage());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Seed(), 77U);
    // Four is a number neither side has had so far (9 and 3), so finding it in the saved file
    // shows that the write came after the playback.
    inventory.UpdateConsumables({{"Froze", 4}});
    world.App().NotifyQuit();
    const auto saved = world.Data().ReadText(Storages::LocalStorage::FileName);
    ASSERT_TRUE(saved) << "saving resumed";
    std::string problem;
    const auto form = Storages::LocalStorage::SavedForm(*saved, problem);
    ASSERT_TRUE(form) << problem;
    // The backslashes are part of the text looked for: the profile is kept as JSON text inside a
    // JSON string, so its quotes are escaped in the dump.
    EXPECT_NE(form->dump().find(R"(\"Froze\":4)"), std::string::npos) << form->dump();
    EXPECT_TRUE(Replays().Play(file)) << "a second playback";
}

TEST_F(ReplayManagerTest, SavedRecordsAreTheRecFilesOfTheDataFolderItself) {
    // Only one of these entries may be listed. The others each break one condition: a folder whose
    // name ends in .rec, another extension, .rec not at the very end, and a file one folder down.
    Boot(false);
    std::filesystem::create_directories(world.DataPath() / "old");
    std::filesystem::create_directories(world.DataPath() / "folder.rec");
    for (const char* name : {"7_3_02_05.rec", "notes.txt", "7_3_02_05.rec.bak", "old/1_1_01_01.rec"}) {
        // "{}" is no recording, yet the file with the right name is listed: GetSaves does not open
        // files, and a bad one is refused only when it is played.
        std::ofstream(world.DataPath() / name) << "{}";
    }
    EXPECT_EQ(Replays().GetSaves(), (std::vector<std::filesystem::path>{world.DataPath() / "7_3_02_05.rec"}));
}

TEST_F(ReplayManagerTest, TheLastGamesListedAreTheKeptFilesThatStillReadNewestFirstThenTheDailyBests) {
    Boot(false);
    // An unreadable file becomes an empty string, which the next line catches. All the kept files
    // below are made from this one text, so their order and day can come from nothing but their
    // names.
    const std::string game = Engine::AtomicFile::Read(std::filesystem::path(TESSERA_REPLAY_CORPUS) / "endless-boosters.rec").value_or("");
    ASSERT_FALSE(game.empty());
    EXPECT_FALSE(Replays().HasKeptGames()) << "nothing kept yet";
    // A day's best alone is a kept game too.
    std::ofstream(world.DataPath() / "daily_2027-01-03.replay") << game;
    EXPECT_TRUE(Replays().HasKeptGames());
    std::filesystem::remove(world.DataPath() / "daily_2027-01-03.replay");
    for (const char* name : {"last-000001.replay", "last-000003.replay"}) {
        std::ofstream(world.DataPath() / name) << game;
    }
    // Cut in half, so it no longer decodes. It must be left out with a warning and must not hide
    // the games on either side of it.
    std::ofstream(world.DataPath() / "last-000002.replay") << game.substr(0, game.size() / 2);
    // A daily challenge's best is kept too, after the last games, with its day.
    std::ofstream(world.DataPath() / "daily_2027-01-04.replay") << game;
    // Capturing begins before the list is asked for, since the warning about the cut file is
    // logged while the files are read.
    Engine::LogCapture log;
    EXPECT_TRUE(Replays().HasKeptGames());
    const auto kept = Replays().GetRecentGames();
    // Four files lie in the folder and one of them is cut, which leaves the two last games, higher
    // number first, and then the daily best.
    ASSERT_EQ(kept.size(), 3U);
    EXPECT_EQ(kept[0].File, world.DataPath() / "last-000003.replay");
    EXPECT_EQ(kept[1].File, world.DataPath() / "last-000001.replay");
    EXPECT_EQ(kept[2].File, world.DataPath() / "daily_2027-01-04.replay");
    EXPECT_EQ(kept[2].Day, "2027-01-04");
    EXPECT_EQ(kept[0].Day, "");
    // Score and length come from the contents of the file; the corpus game has to last at least
    // 120 s by its own test, so 60 leaves room.
    EXPECT_GT(kept[0].Score, 0);
    EXPECT_GT(kept[0].Seconds, 60.0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The kept game last-000002.replay is not listed"));
}

// Month and day are written without padding, hour and minute with two digits. Hour 14 becomes 02,
// and both 0 and 12 become 12. Nothing marks morning or afternoon, so times twelve hours apart
// give the same name; the numbered names tested above keep such files apart.
TEST(ReplayFileName, IsMonthDayTwelveHourClockAndMinute) {
    const auto at = [](int month, int day, int hour, int minute) {
        // The other fields stay zero, as the name uses only these four. tm_mon counts from 0,
        // hence the month less one.
        std::tm local{};
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        return Replay::ReplayManager::FileName(local);
    };
    EXPECT_EQ(at(7, 3, 14, 5), "7_3_02_05.rec");
    EXPECT_EQ(at(12, 25, 0, 7), "12_25_12_07.rec");
    EXPECT_EQ(at(1, 31, 12, 59), "1_31_12_59.rec");
    EXPECT_EQ(at(10, 1, 9, 0), "10_1_09_00.rec");
}

// One file carries one record of each of nine kinds. Encoding the decoded recording again must
// give the same text, which also covers the fields not checked one by one below.
TEST(ReplayFileForm, EveryRecordKindComesBackAsItWent) {
    auto piece = std::make_shared<Model::Field::CellData>(72, 5);
    // Only the first of the four link slots is set, so the test can tell a link that came back
    // from an empty slot that stayed empty.
    piece->SetLinked({Model::Field::CellLinkData{71}, std::nullopt, std::nullopt, std::nullopt});
    Replay::Recording recording;
    recording.GameVersion = "1.2";
    recording.Mode = &GamePlay::GameMode::Endless();
    recording.Seed = 12345;
    recording.Profile = Common::JsonValue{{"Score", 7}};
    recording.TailSeconds = 0.75F;
    recording.Records = {std::make_shared<Msg::ButtonPlayClickMessage>(GamePlay::GameMode::Endless(), true),
                         std::make_shared<Msg::CaptureCellRecord>(12, Engine::Vector3{0.1F, -2.5F, 0.0F}),
                         std::make_shared<Msg::MoveCellRecord>(12, Engine::Vector3{1.1F, -2.5F, 0.0F}, Model::Field::CellCoords{1, 0}),
                         std::make_shared<Msg::DropCellRecord>(13),
                         std::make_shared<Msg::SpawnRecord>(Model::Field::CellLines{{piece}}),
                         std::make_shared<Msg::UseBoosterRecord>("Froze", 1),
                         std::make_shared<Msg::LevelUpRecord>(4, 230),
                         std::make_shared<Msg::ContinueGameRecord>(),
                         std::make_shared<Msg::UserProfileRecord>(Common::JsonValue{{"Level", 2}})};
    // 0.125, like 0.75 and -2.5 elsewhere in this recording, is exact in binary, so it can be
    // compared with EXPECT_EQ after a trip through text.
    recording.Records[3]->SetTimeStamp(0.125F);

    const std::string text = Replay::ReplayFile::Encode(recording);
    const auto decoded = Replay::ReplayFile::Decode(text, "1.2", Grid());
    ASSERT_TRUE(decoded.Content) << decoded.Refusal;
    EXPECT_EQ(Replay::ReplayFile::Encode(*decoded.Content), text);
    const auto& back = *decoded.Content;
    EXPECT_EQ(back.Mode, &GamePlay::GameMode::Endless());
    EXPECT_EQ(back.Seed, 12345U);
    const auto spawn = std::dynamic_pointer_cast<Msg::SpawnRecord>(back.Records[4]);
    ASSERT_TRUE(spawn);
    // at() throws if a line or piece was lost on the way, where plain indexing would read past the
    // end.
    const auto& spawned = *spawn->Lines().at(0).at(0);
    EXPECT_EQ(spawned.Index(), 72);
    EXPECT_EQ(spawned.Value(), 5);
    EXPECT_EQ(spawned.Linked()[0], Model::Field::CellLinkData{71});
    EXPECT_FALSE(spawned.Linked()[1]);
    const auto move = std::dynamic_pointer_cast<Msg::MoveCellRecord>(back.Records[2]);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->Position().Y, -2.5F);
    EXPECT_EQ(move->Direction(), (Model::Field::CellCoords{1, 0}));
    EXPECT_EQ(back.Records[3]->TimeStamp(), 0.125F);
}

// Any 64-bit seed goes into a file and comes back; a file of an earlier
// build, which kept the seed as a signed 32-bit number, still means the
// same game: the number's unsigned bits.
TEST(ReplayFileForm, EverySeedComesBackAndEarlierFilesKeepTheirMeaning) {
    Replay::Recording recording;
    recording.GameVersion = "1.2";
    recording.Mode = &GamePlay::GameMode::Stage();
    // The values sit at the borders where a narrower or signed type would change them: 0, 1, the
    // largest 32-bit number, two above it, the largest signed 64-bit number, one above that, and
    // the largest unsigned one.
    for (const std::uint64_t seed :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{4294967295U}, std::uint64_t{4294967297ULL},
          std::uint64_t{9223372036854775807ULL}, std::uint64_t{9223372036854775808ULL}, std::uint64_t{18446744073709551615ULL}}) {
        recording.Seed = seed;
        const std::string text = Replay::ReplayFile::Encode(recording);
        const auto decoded = Replay::ReplayFile::Decode(text, "1.2", Grid());
        ASSERT_TRUE(decoded.Content) << seed << ": " << decoded.Refusal;
        EXPECT_EQ(decoded.Content->Seed, seed);
        EXPECT_EQ(Replay::ReplayFile::Encode(*decoded.Content), text);
    }
    recording.Seed = 3;
    const std::string three = Replay::ReplayFile::Encode(recording);
    ASSERT_NE(three.find(R"("Seed":3,)"), std::string::npos) << "a seed of 32 bits is written as before";
    // Puts any JSON value in place of the seed 3, quotes included where the caller gives them. The
    // 8 is the length of "Seed":3 with its quotes. Each call works on a copy, so the cases do not
    // affect each other.
    const auto seedIn = [&](const std::string& seed) {
        std::string text = three;
        text.replace(text.find(R"("Seed":3)"), 8, "\"Seed\":" + seed);
        return Replay::ReplayFile::Decode(text, "1.2", Grid());
    };
    // A negative number takes 2^32 on top: 4294967296 - 12345 = 4294954951. The lowest one
    // allowed, -2147483648, becomes 2147483648.
    EXPECT_EQ(seedIn("-12345").Content->Seed, 4294954951U);
    EXPECT_EQ(seedIn("-2147483648").Content->Seed, 2147483648U);
    // One below the lowest number, a fraction, quoted text that is no number, an empty string, a
    // quoted negative, one above the largest 64-bit number, and null. All must give the same
    // refusal text, so a reader of the log learns the range.
    for (const char* bad : {"-2147483649", "1.5", "\"12a\"", "\"\"", "\"-1\"", "\"18446744073709551616\"", "null"}) {
        const auto refused = seedIn(bad);
        EXPECT_FALSE(refused.Content) << bad;
        EXPECT_NE(refused.Refusal.find("\"Seed\" is no seed (a whole number from -2147483648 to 18446744073709551615)"), std::string::npos)
            << bad << ": " << refused.Refusal;
    }
}

// Each bad file is refused with one warning naming it, and nothing is
// played: foreign, damaged and cut-off files, and files no game could have
// made, whose playback would never end or stall a frame for minutes.
TEST_F(ReplayManagerTest, DamagedFilesAndFilesThatCouldNeverEndAreRefusedWithOneLineAndNothingPlayed) {
    Boot(false);
    const auto good = WriteFile("good.rec", {Drop(1, 0.0F), Drop(2, 0.0F)});
    const std::string goodText = *Engine::AtomicFile::Read(good);
    std::string random;
    // A fixed start value gives the same 4096 bytes in each run, so a failure can be repeated.
    // Unsigned overflow wraps by definition, and the top byte of each state is taken.
    std::uint32_t state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1664525U + 1013904223U;
        random.push_back(static_cast<char>(state >> 24));
    }
    // Edits the encoded text in place; 10 and 9 are the lengths of the pieces cut out. If the
    // encoder stopped writing them, find would give npos and replace would throw, so these cases
    // cannot quietly turn into good files.
    std::string otherFormat = goodText;
    otherFormat.replace(otherFormat.find("\"Format\":1"), 10, "\"Format\":3");
    std::string damagedRecord = goodText;
    damagedRecord.replace(damagedRecord.find("\"Index\":2"), 9, "\"Index\":\"two\"");

    // Encodes without any check of its own input, which is what lets the cases below put
    // impossible records into a file that is otherwise well formed.
    const auto file = [](std::vector<std::shared_ptr<Msg::BaseRecordMessage>> records, float tailSeconds = 0.5F) {
        Replay::Recording recording;
        recording.GameVersion = "test";
        recording.Mode = &GamePlay::GameMode::Stage();
        recording.TailSeconds = tailSeconds;
        recording.Records = std::move(records);
        return Replay::ReplayFile::Encode(recording);
    };
    const auto click = [] { return std::make_shared<Msg::ButtonPlayClickMessage>(GamePlay::GameMode::Stage(), true); };
    // A spawn of these lines, each of `width` pieces starting at the cell `first`.
    const auto spawn = [](int lines, int width, int first = 72) {
        // Every line starts at the same cell, so only the count of lines, their width and the cell
        // numbers matter. On the 80-cell grid, 8 pieces from 72 fill cells 72 to 79, while from 73
        // the last one lands on 80, just off it.
        Model::Field::CellLines spawned(static_cast<std::size_t>(lines));
        for (auto& line : spawned) {
            for (int x = 0; x < width; ++x) {
                line.push_back(std::make_shared<Model::Field::CellData>(first + x, 1 + x % 3));
            }
        }
        return std::make_shared<Msg::SpawnRecord>(std::move(spawned));
    };
    auto linkedOff = spawn(1, 2);
    linkedOff->Lines()[0][0]->SetLinked({Model::Field::CellLinkData{-5}, std::nullopt, std::nullopt, std::nullopt});
    // A recording of three minutes, its records listed over and over.
    std::vector<std::shared_ptr<Msg::BaseRecordMessage>> repeated;
    // Each copy holds four records and lasts 180 s. After 480 copies the time is exactly 86400 s,
    // which is still allowed; the last record of the next copy, number 480 * 4 + 3 = 1923, comes
    // at 481 * 180 = 86580 s and is refused.
    for (int copy = 0; copy < 500; ++copy) {
        repeated.insert(repeated.end(), {click(), spawn(1, 8), Drop(1, 0.0F), Drop(2, 180.0F)});
    }
    // The click and 100 drops all come at 0 s. Records count from 0, so numbers 0 to 15 fill the
    // 16 allowed in a frame and number 16 is the first one too many.
    std::vector<std::shared_ptr<Msg::BaseRecordMessage>> burst{click()};
    for (int i = 0; i < 100; ++i) {
        burst.push_back(Drop(i, 0.0F));
    }

    // Name is both the file's name and a text the warning must contain; Reason is the part of the
    // warning that tells this refusal from the others, so a file refused on other grounds fails
    // the test.
    struct Case {
        const char* Name;
        std::string Text;
        const char* Reason;
        std::uintmax_t Bytes = 0;  // grown to this size (with nothing in it) when set
    };
    const std::vector<Case> cases = {
        {"version.rec", *Engine::AtomicFile::Read(WriteFile("version.rec", {Drop(1, 0.0F)}, "0.0.9")), "version 0.0.9"},
        {"format.rec", otherFormat, "format 3"},
        {"truncated.rec", goodText.substr(0, goodText.size() / 2), "no complete JSON"},
        {"random.rec", random, "no complete JSON"},
        {"foreign.rec", R"({"$type":"Elsewhere.Save","$values":[]})", "no replay of this game"},
        {"damaged.rec", damagedRecord, "record 1 is damaged"},
        {"empty.rec", "", "no complete JSON"},
        {"back.rec", file({click(), Drop(1, 0.5F), Drop(2, -0.25F)}), "record 2 is damaged: a negative \"TimeStamp\""},
        {"late.rec", file({click(), Drop(1, 0.5F), Drop(2, 1e9F)}),
         "record 2 comes 1000000000 s in, past the 86400 s a recording can last"},
        {"tail.rec", file({click(), Drop(1, 0.5F)}, 1e9F), "its tail ends 1000000000 s in, past the 86400 s a recording can last"},
        {"repeated.rec", file(repeated), "record 1923 comes 86580 s in, past the 86400 s a recording can last"},
        {"burst.rec", file(burst), "record 16 comes 0.000 s in, more records than frames of play make (at most 16 a frame)"},
        {"wide.rec", file({click(), spawn(1, 1000, 0)}), "record 1 is damaged: a line of 1000 pieces, the grid is 8 wide"},
        {"tall.rec", file({click(), spawn(11, 8, 0)}), "record 1 is damaged: 11 lines in one spawn, the grid has 10 rows"},
        {"off.rec", file({click(), spawn(1, 8, 73)}), "record 1 is damaged: a piece on cell 80, off the grid of 80 cells"},
        {"link.rec", file({click(), linkedOff}), "record 1 is damaged: a link to cell -5, off the grid of 80 cells"},
        {"huge.rec", "", "is 67108865 bytes, more than any recording (67108864 at most)", Replay::ReplayFile::MaxFileBytes + 1},
    };
    // Listens from before the first case to after the last. The good file is played only after the
    // list is found empty, as its first drop goes out at once.
    MessageRecorder played(world.Bus());
    played.Record<Msg::DropCellRecord>();
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.Name);
        const auto path = world.DataPath() / bad.Name;
        ASSERT_TRUE(Engine::AtomicFile::Write(path, bad.Text));
        if (bad.Bytes > 0) {
            // The size is set after the write, so no text of 64 MiB has to be built in memory to
            // pass the limit by one byte.
            std::filesystem::resize_file(path, bad.Bytes);
        }
        std::vector<std::string> warnings;
        // Set up only after the file is written, so it hears the warnings of Play and the frames
        // after it. The vector is declared first and so is destroyed after the listener that
        // writes to it.
        auto listening = Engine::Log::Listen([&](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Warning) {
                warnings.emplace_back(text);
            }
        });
        EXPECT_FALSE(Replays().Play(path));
        // A playback started by mistake sends its second record two frames after the first, so
        // three frames give it time to show itself.
        world.Frames(3);
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_NE(warnings[0].find(bad.Name), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(bad.Reason), std::string::npos) << warnings[0];
        EXPECT_FALSE(Replays().IsPlaying());
    }
    EXPECT_TRUE(played.Messages().empty());
    // A path with no file behind it gives false too; its warning is not checked here.
    EXPECT_FALSE(Replays().Play(world.DataPath() / "missing.rec"));
    EXPECT_TRUE(Replays().Play(good)) << "a sound file still plays after the refusals";
}

}  // namespace
