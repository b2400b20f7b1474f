/*
 * Checks when the game saves and what then lies in its folder, using the real savers on a
 * temporary folder with fakes around them. Pause and quit events, the save timer and inventory
 * changes set saves off; a test causes one, then compares the counters in the fakes and the files
 * on disk. SaveProgressFixture sets up the board saver alone, SavingFixture adds the profile, the
 * timers and a frame loop, and RealBoardFixture replaces the fake board with a real one. The
 * fixtures' members refer to those declared before them, so their order matters.
 */
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "common/loop/GameLoop.h"
#include "common/timers/TimersManager.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "game/gameplay/GameMode.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "game/model/ILevelDataHolder.h"
#include "game/profile/IReplayManager.h"
#include "game/profile/ITutorialManager.h"
#include "game/profile/LocalStorage.h"
#include "game/profile/PreferencesStorage.h"
#include "game/profile/SaveManager.h"
#include "game/profile/SaveProgress.h"
#include "game/profile/StoragesSaver.h"
#include "game/profile/UserProfile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::LogLevel;
using Tessera::GamePlay::GameMode;
using Tessera::Storages::SaveProgress;

// Lets a test raise the pause and quit events itself. The tests look at the counters straight
// after the call, so they rely on subscribers having run by the time Pause or Quit returns.
class FakeApplication final : public Common::IApplication {
public:
    QuitEvent& ApplicationQuit() override { return _quit; }
    PauseEvent& ApplicationPause() override { return _pause; }
    void Pause(bool isPause) { _pause.Raise(*this, isPause); }
    void Quit() { _quit.Raise(*this); }

private:
    QuitEvent _quit;
    PauseEvent _pause;
};

// The flag can be switched between events, so one set of savers goes through cases with and
// without a tutorial.
struct FakeTutorial final : Tessera::Tutorial::ITutorialManager {
    bool IsActive = false;
    bool IsActiveTutorial() const override { return IsActive; }
};

// Only playback can be switched on; recording stays off, and a proposed seed is handed back
// unchanged.
struct FakeReplay final : Tessera::Replay::IReplayManager {
    bool Playing = false;
    bool IsPlaying() const override { return Playing; }
    bool IsRecord() const override { return false; }
    std::uint64_t SessionSeed(std::uint64_t proposed) override { return proposed; }
};

// A board that hands out a fixed saved form and keeps what it is given.
struct FakeBoard final : Tessera::Model::Field::ILevelDataHolder {
    // Two neighbouring cells that name each other. In "Linked" the first place is the left
    // neighbour and the second the right one, with -1 for no link: 62 has 63 in the second place,
    // and 63 has 62 in the first.
    std::string Data = R"({"field":[{"Index":62,"Value":3,"Linked":[-1,63,-1,-1]},{"Index":63,"Value":5,"Linked":[62,-1,-1,-1]}]})";
    // Counts how often the board is asked for its saved form, which the tests take as the number
    // of board saves. It is mutable because the reading method is const.
    mutable int Reads = 0;
    std::vector<std::string> Loaded;

    int GetLevelNum() const override { return 64; }
    std::string GetLevelData() const override {
        ++Reads;
        return Data;
    }
    // Every text is kept in order, so a test can tell one load from two and see exactly what
    // arrived.
    void SetLevelData(std::string_view dataJson) override { Loaded.emplace_back(dataJson); }
    bool IsLevelData(std::string_view dataJson, std::string& problem) const override {
        // The text is set even when the board is accepted; the return value alone decides.
        problem = "not a board";
        return SaveProgress::IsBoardText(dataJson);
    }
};

// Counts the saves that reach the storage it stands for.
class CountingStorage final : public Common::IStorage {
public:
    // Holds just a reference, so the wrapped storage has to outlive this one.
    explicit CountingStorage(Common::IStorage& inner) : _inner(inner) {}
    int Saves = 0;
    void Load(Callback callback) override { _inner.Load(std::move(callback)); }
    void Save(Callback callback) override {
        // Counted before passing the call on, so a save that fails further down is counted as
        // well.
        ++Saves;
        _inner.Save(std::move(callback));
    }

private:
    Common::IStorage& _inner;
};

// saveProgress is built from the five members it names, so they have to stand above it. The board
// is not handed over here: a test does that with Setup, or leaves it out to see what happens
// without one.
struct SaveProgressFixture : ::testing::Test {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder{temp.Path()};
    Engine::FilePreferences preferences{folder};
    FakeApplication app;
    FakeTutorial tutorial;
    FakeReplay replay;
    Tessera::Storages::PreferencesStorage preferencesStorage{preferences};
    SaveProgress saveProgress{app, tutorial, replay, preferencesStorage, folder};
    std::shared_ptr<FakeBoard> board = std::make_shared<FakeBoard>();
};

// The progress saver over the real board of the default grid.
struct RealBoardFixture : SaveProgressFixture {
    // The default grid has 80 cells, numbered 0 to 79 in rows of 8; the indices in the tests below
    // depend on that.
    Tessera::Model::Field::FieldConfig config{Tessera::Model::Field::FieldConfig::DefaultColumns,
                                              Tessera::Model::Field::FieldConfig::DefaultRows};
    Tessera::Model::Field::Field field{config};
    std::shared_ptr<Tessera::Model::Field::GameField> gameField = std::make_shared<Tessera::Model::Field::GameField>(field, false);

    // The fixture keeps its own pointer to the board, so the board lives through the whole test.
    RealBoardFixture() { saveProgress.Setup(gameField, GameMode::Stage()); }
};

// Everything start-up wires for saving, on a running frame loop.
struct SavingFixture : SaveProgressFixture {
    Engine::Application engineApp;
    Engine::ManualClock clock;
    Engine::Scene scene{engineApp};
    Engine::FrameDriver frames{scene, clock};
    Common::GameLoop& loop = scene.CreateGameObject("App").AddComponent<Common::GameLoop>();
    Common::TimersManager timers{loop};
    Engine::MessageBus bus;
    Tessera::Profile::UserProfile profile{bus, Common::StarterSetConsumablesConfig({}), preferences};
    Tessera::Storages::LocalStorage localStorage{profile, folder};
    // The saver gets this wrapper instead of localStorage itself, so Saves counts profile saves
    // from every cause: events, timer and changes.
    CountingStorage countedLocal{localStorage};
    Tessera::Storages::SaveManager saveManager{timers, app};
    Tessera::Storages::StoragesSaver saver{saveManager, replay, {&countedLocal, &preferencesStorage}, bus, loop};

    // The save timer is not started here. Tests that need it call saveManager.Initialize()
    // themselves; in the others no save comes from the timer, however many frames pass.
    SavingFixture() {
        loop.Initialize();
        loop.SetMask(Common::FlagUpdate::AfterFrame);
        loop.Run();
        saveProgress.Setup(board, GameMode::Stage());
    }
    // Each step moves time on by one fixed delta, so minutes of game time pass without real
    // waiting.
    void Tick(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            frames.Step(Engine::Time::FixedDeltaTime);
        }
    }
};

}  // namespace

TEST_F(SavingFixture, APauseThenAResumeSavesTheProfileTwiceAndTheBoardOnce) {
    Engine::LogCapture capture;
    // This change would also cause a save at the end of a frame, but no frame is stepped in this
    // test, so the counts below come from the two events alone.
    profile.Inventory().Inventory().UpdateConsumables({{"SoundOn", 1}});
    app.Pause(true);
    EXPECT_EQ(countedLocal.Saves, 1);
    EXPECT_EQ(board->Reads, 1);
    // Coming back saves the profile again but does not read the board, which was stored on the way
    // out.
    app.Pause(false);
    EXPECT_EQ(countedLocal.Saves, 2);
    EXPECT_EQ(board->Reads, 1);

    // Each profile save writes this line once, so the log has to agree with the counter.
    const auto saveLines =
        std::count_if(capture.Lines().begin(), capture.Lines().end(), [](const auto& line) { return line.Text == "SAVE 0 0"; });
    EXPECT_EQ(saveLines, 2);
    EXPECT_EQ(folder.ReadText("progress_Stage_v1.txt"), board->Data);
    const auto save = folder.ReadText("save");
    ASSERT_TRUE(save);
    // The consumables are stored as JSON text inside the JSON save, hence the backslashes before
    // the quotes.
    EXPECT_NE(save->find(R"(\"SoundOn\":1)"), std::string::npos);
    // A new FilePreferences reads the file from disk, so this shows that the preferences were
    // written and not merely held in memory.
    EXPECT_EQ(Engine::FilePreferences(folder).GetString("Key"), "null");
}

TEST_F(SavingFixture, TutorialAndReplayDecideWhatEachEventSaves) {
    enum class Trigger { Pause, Resume, Quit, Timer };
    struct Case {
        const char* Name;
        bool Tutorial;
        bool Replay;
        Trigger Event;
        bool SavesProfile;
        bool SavesBoard;
    };
    // A replay stops both saves, whatever the event. A tutorial holds back the board alone. Resume
    // and the timer save the profile and leave the board out even in normal play.
    const Case cases[] = {
        {"pause", false, false, Trigger::Pause, true, true},
        {"resume", false, false, Trigger::Resume, true, false},
        {"quit", false, false, Trigger::Quit, true, true},
        {"timer", false, false, Trigger::Timer, true, false},
        {"pause in the tutorial", true, false, Trigger::Pause, true, false},
        {"quit in the tutorial", true, false, Trigger::Quit, true, false},
        {"pause during a replay", false, true, Trigger::Pause, false, false},
        {"quit during a replay", false, true, Trigger::Quit, false, false},
        {"timer during a replay", false, true, Trigger::Timer, false, false},
        {"pause in a replayed tutorial", true, true, Trigger::Pause, false, false},
    };
    saveManager.Initialize();
    for (const auto& test : cases) {
        tutorial.IsActive = test.Tutorial;
        replay.Playing = test.Replay;
        // All cases share one fixture and its counters keep growing, so each case is measured as a
        // difference.
        const int savesBefore = countedLocal.Saves;
        const int readsBefore = board->Reads;
        bool timerElapsed = false;
        // The loop below stops in the very tick in which the timer elapses, so exactly one timer
        // save can fall into the case.
        auto onTimer = saveManager.SaveTimer()->Elapsed.Subscribe([&](Common::Timer&, float) { timerElapsed = true; });
        switch (test.Event) {
        case Trigger::Pause:
            app.Pause(true);
            break;
        case Trigger::Resume:
            app.Pause(false);
            break;
        case Trigger::Quit:
            app.Quit();
            break;
        case Trigger::Timer:
            // The limit turns a timer that never elapses into a failure instead of an endless
            // loop. It has to be larger than the steps of one save interval: the first timer case
            // ends soon after the start, but the second waits a full interval.
            for (int step = 0; step < 20000 && !timerElapsed; ++step) {
                Tick();
            }
            ASSERT_TRUE(timerElapsed) << test.Name;
            break;
        }
        EXPECT_EQ(countedLocal.Saves - savesBefore, test.SavesProfile ? 1 : 0) << test.Name;
        EXPECT_EQ(board->Reads - readsBefore, test.SavesBoard ? 1 : 0) << test.Name;
    }
    // The board was saved while neither the tutorial nor a replay ran; a tutorial
    // board never overwrote it, and a replay's new game does not delete it.
    EXPECT_EQ(folder.ReadText("progress_Stage_v1.txt"), board->Data);
    // With a replay on, Clear leaves the file in place; the same call removes it once the replay
    // is off.
    replay.Playing = true;
    saveProgress.Clear(GameMode::Stage());
    EXPECT_TRUE(saveProgress.IsExistProgress(GameMode::Stage()));
    replay.Playing = false;
    saveProgress.Clear(GameMode::Stage());
    EXPECT_FALSE(saveProgress.IsExistProgress(GameMode::Stage()));
}

TEST_F(SavingFixture, AChangedInventoryIsSavedOnceAtTheEndOfItsFrame) {
    // What a turn does to the profile: the score twice, the best piece, a booster.
    struct Case {
        const char* Name;
        std::vector<std::vector<Common::ConsumablePair>> Changes;
        bool Replay;
        int Saves;
    };
    // The cases run in this order on one profile. The third leaves "Score" at 9 on disk, and the
    // 12 set during the replay stays in memory, which is why the file is searched for 9 at the
    // end.
    const Case cases[] = {
        {"no change", {}, false, 0},
        {"one booster", {{{"Froze", 3}}}, false, 1},
        {"a turn of merges", {{{"Score", 4}}, {{"MaxValue", 5}}, {{"Score", 9}}}, false, 1},
        {"during a replay", {{{"Score", 12}}}, true, 0},
    };
    for (const auto& test : cases) {
        replay.Playing = test.Replay;
        const int before = countedLocal.Saves;
        for (const auto& change : test.Changes) {
            // Each call is a change of its own, so the third case makes three of them within one
            // frame and still expects one save.
            profile.Inventory().Inventory().UpdateConsumables(change);
        }
        EXPECT_EQ(countedLocal.Saves, before) << test.Name << ": nothing is written before the frame ends";
        Tick();
        EXPECT_EQ(countedLocal.Saves - before, test.Saves) << test.Name;
        // The mark is cleared during a replay too, although nothing was written. If it stayed, the
        // replay's change would be saved once the replay ended.
        EXPECT_FALSE(saver.IsChangePending()) << test.Name;
        Tick();
        EXPECT_EQ(countedLocal.Saves - before, test.Saves) << test.Name << ": and only once";
    }
    const auto save = folder.ReadText("save");
    ASSERT_TRUE(save);
    EXPECT_NE(save->find(R"(\"Score\":9)"), std::string::npos) << *save;
}

TEST_F(SavingFixture, TheProfileIsSavedRightAfterStartUpAndThenEveryFiveMinutes) {
    saveManager.Initialize();
    saveManager.Initialize();  // a second call starts no second timer
    int firstSaveStep = 0;
    // Five ticks are only a bound; the loop stops at the first save and remembers its step.
    for (int step = 1; step <= 5 && countedLocal.Saves == 0; ++step) {
        Tick();
        firstSaveStep = step;
    }
    ASSERT_EQ(countedLocal.Saves, 1);
    EXPECT_LE(firstSaveStep, 2) << "joins the timers on one tick, elapses on the next";
    EXPECT_TRUE(folder.Exists("save"));
    // Two calls of Initialize have left one timer. A second one would also double the saves
    // counted below.
    EXPECT_EQ(timers.Count(), 1U);
    const int stepsPerInterval = static_cast<int>(Tessera::Storages::SaveManager::SAVE_INTERVAL / Engine::Time::FixedDeltaTime);
    // One tick short of a full interval there must be no second save; the next two ticks carry the
    // timer over the mark.
    Tick(stepsPerInterval - 1);
    EXPECT_EQ(countedLocal.Saves, 1);
    Tick(2);
    EXPECT_EQ(countedLocal.Saves, 2);
    // One more full interval brings exactly one more save, so the timer repeats instead of running
    // once.
    Tick(stepsPerInterval);
    EXPECT_EQ(countedLocal.Saves, 3);
}

TEST_F(SaveProgressFixture, ProgressFilesAreNamedAfterTheirMode) {
    // Saved boards are found by this name alone, so a change to the pattern would leave the boards
    // players already have unread.
    EXPECT_EQ(SaveProgress::ProgressFileName(GameMode::Stage()), "progress_Stage_v1.txt");
    EXPECT_EQ(SaveProgress::ProgressFileName(GameMode::Endless()), "progress_Endless_v1.txt");
}

TEST_F(SaveProgressFixture, ASavedBoardComesBackAndClearRemovesIt) {
    EXPECT_FALSE(saveProgress.IsExistProgress(GameMode::Stage()));
    EXPECT_FALSE(saveProgress.IsExistProgress(GameMode::Endless()));
    Engine::LogCapture capture;
    saveProgress.Clear(GameMode::Endless());  // nothing there: harmless
    EXPECT_EQ(capture.Count(LogLevel::Error), 0U);

    // Each mode has a file of its own, so saving Endless must not make a Stage board appear.
    saveProgress.Setup(board, GameMode::Endless());
    saveProgress.Save();
    EXPECT_TRUE(saveProgress.IsExistProgress(GameMode::Endless()));
    EXPECT_FALSE(saveProgress.IsExistProgress(GameMode::Stage()));
    EXPECT_EQ(folder.ReadText("progress_Endless_v1.txt"), board->Data) << "no byte-order mark on boards";

    auto next = std::make_shared<FakeBoard>();
    // Setup again replaces the board, as when a new play state begins. Load then has to hand the
    // new board the stored text once and unchanged.
    saveProgress.Setup(next, GameMode::Endless());
    EXPECT_TRUE(saveProgress.Load());
    EXPECT_EQ(next->Loaded, (std::vector<std::string>{board->Data}));

    // The second save turns the first into a backup, so that Clear has two files to remove. A
    // backup left behind could bring a cleared board back, because Load falls back to it.
    saveProgress.Save();
    saveProgress.Clear(GameMode::Endless());
    EXPECT_FALSE(saveProgress.IsExistProgress(GameMode::Endless()));
    EXPECT_FALSE(folder.Exists("progress_Endless_v1.txt.bak"));
}

TEST_F(SaveProgressFixture, ABoardThatVanishedOrBrokeBeforeTheReadLeavesANewGame) {
    saveProgress.Setup(board, GameMode::Stage());
    saveProgress.Save();
    // A board without any blocks still counts as a board, so this save is valid and pushes the
    // first one into the backup.
    board->Data = R"({"field":[]})";
    saveProgress.Save();  // the first board is now the backup
    ASSERT_TRUE(saveProgress.IsExistProgress(GameMode::Stage()));

    struct Case {
        const char* Name;
        const char* Main;    // null: removed
        const char* Backup;  // null: removed
        bool Loads;
    };
    // The damaged files fail in different ways: text cut off in the middle, valid JSON without
    // "field", a list instead of an object, and a "field" that is not a list.
    const Case cases[] = {
        {"main damaged, backup good", "{\"field\":[{\"Ind", "{\"field\":[]}", true},
        {"main not a board, backup good", "{\"cells\":[]}", "{\"field\":[]}", true},
        {"both gone", nullptr, nullptr, false},
        {"both damaged", "[]", "{\"field\":{}}", false},
    };
    for (const auto& test : cases) {
        for (const auto& [name, text] :
             {std::pair{"progress_Stage_v1.txt", test.Main}, std::pair{"progress_Stage_v1.txt.bak", test.Backup}}) {
            // Both files are set afresh for each case, so nothing written or moved in the case
            // before can affect this one. A null text leaves the file deleted.
            folder.Delete(name);
            if (text) {
                ASSERT_TRUE(folder.WriteText(name, text));
            }
        }
        // A new board for each case starts with an empty Loaded list, so what it holds comes from
        // this load.
        auto fresh = std::make_shared<FakeBoard>();
        saveProgress.Setup(fresh, GameMode::Stage());
        Engine::LogCapture capture;
        EXPECT_EQ(saveProgress.Load(), test.Loads) << test.Name;
        if (test.Loads) {
            EXPECT_EQ(fresh->Loaded, (std::vector<std::string>{"{\"field\":[]}"})) << test.Name;
        } else {
            EXPECT_TRUE(fresh->Loaded.empty()) << test.Name << ": the board is left as built";
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No usable saved board for Stage; a new game starts instead")) << test.Name;
        }
    }
}

TEST_F(SaveProgressFixture, NothingIsSavedWithoutABoardOrAfterItsOwnerDroppedIt) {
    // Without a call of Setup there is no board to ask, and saving by hand or through either event
    // has to pass without creating a file.
    saveProgress.Save();
    app.Pause(true);
    app.Quit();
    EXPECT_FALSE(saveProgress.IsExistProgress(GameMode::Stage()));
    EXPECT_FALSE(saveProgress.Load());

    saveProgress.Setup(board, GameMode::Stage());
    // This releases the last pointer. SaveProgress does not keep the board alive, so the pause
    // that follows finds nothing to save.
    board.reset();  // the play state ended and took its board with it
    app.Pause(true);
    EXPECT_FALSE(saveProgress.IsExistProgress(GameMode::Stage()));
}

TEST_F(SaveProgressFixture, ABoardSaveOnAFullDiskKeepsTheOldBoard) {
    saveProgress.Setup(board, GameMode::Stage());
    saveProgress.Save();
    const std::string old = board->Data;
    board->Data = R"({"field":[{"Index":0,"Value":9,"Linked":[-1,-1,-1,-1]}]})";
    Engine::LogCapture capture;
    // A limit on file size stands in for the full disk: a write past 8 bytes fails, and the board
    // text is far longer than that.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit also raises this signal, which by default ends the process. Ignored, it
    // leaves just the failed write for the code to handle.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered, so it can be raised again without special rights.
    tiny.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    // The limit holds for the whole process, so nothing else that writes to a file belongs between
    // setting and restoring it.
    saveProgress.Save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The handler comes back after the limit, so no write can meet the low limit with the default
    // action in force.
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Saving progress_Stage_v1.txt failed"));
    // The failed save must not have touched the old file, not even by cutting it short.
    EXPECT_EQ(folder.ReadText("progress_Stage_v1.txt"), old);
    // The same call succeeds once there is room, so a failure does not stop later saves.
    saveProgress.Save();
    EXPECT_EQ(folder.ReadText("progress_Stage_v1.txt"), board->Data);
}

TEST_F(RealBoardFixture, ABoardTheGridRefusesLoadsTheBackupInOneLineAndNeverReplacesIt) {
    // The last good board, in both files: a block of two and a 9.
    const std::string good =
        R"({"field":[{"Index":62,"Value":3,"Linked":[-1,63,-1,-1]},{"Index":63,"Value":5,"Linked":[62,-1,-1,-1]},{"Index":79,"Value":9,"Linked":[-1,-1,-1,-1]}]})";
    // Trailing spaces keep the text valid JSON with a good board in it, so its size is the only
    // reason to refuse it. The limit of 10240 bytes is 128 for each of the 80 cells, and this text
    // exceeds it by the length of the board.
    const std::string tooLarge = good + std::string(80 * SaveProgress::MaxBytesPerCell, ' ');
    struct Case {
        std::string Name;
        std::string Main;
        std::string Problem;
    };
    // With 80 cells in rows of 8, index 80 is the first one outside. Cells 7 and 8 follow each
    // other by number, but 7 ends a row and 8 starts the next. In the case after that, 0 names 1
    // as its neighbour while 1 names nobody.
    const std::vector<Case> cases{
        {"an index that is no number", R"({"field":[{"Index":"a"}]})", "entry 0 has an \"Index\" that is not an integer"},
        {"an index outside the grid", R"({"field":[{"Index":80,"Value":2,"Linked":[-1,-1,-1,-1]}]})",
         "entry 0 has no \"Index\" of a cell of the grid"},
        {"a link across rows", R"({"field":[{"Index":7,"Value":2,"Linked":[-1,8,-1,-1]},{"Index":8,"Value":2,"Linked":[7,-1,-1,-1]}]})",
         "entry 0 has a link that is not to its neighbour in the row"},
        {"a link not returned", R"({"field":[{"Index":0,"Value":2,"Linked":[-1,1,-1,-1]},{"Index":1,"Value":2,"Linked":[-1,-1,-1,-1]}]})",
         "the link of cell 0 is not returned by its neighbour"},
        {"not a board", R"({"cells":[]})", "it is not an object with a \"field\" list"},
        {"cut off", R"({"field":[{"Ind)", "the text is not valid JSON"},
        {"too large", tooLarge, "is " + std::to_string(tooLarge.size()) + " bytes, more than the 10240 it may hold"},
    };
    const std::string name = SaveProgress::ProgressFileName(GameMode::Stage());
    for (const auto& c : cases) {
        // Both files are written again for each case, because the load moves the refused one aside
        // and the save writes a new one.
        ASSERT_TRUE(folder.WriteText(name, c.Main));
        ASSERT_TRUE(folder.WriteText(name + ".bak", good));
        // The board is emptied first, so finding the good one on it afterwards proves that this
        // load put it there.
        gameField->CleanField();
        Engine::LogCapture capture;
        EXPECT_TRUE(saveProgress.Load()) << c.Name;
        EXPECT_EQ(gameField->GetLevelData(), good) << c.Name << ": the backup was loaded";
        // Refusal, reason and fallback are all told in one warning, so a player's log gets a
        // single line for the whole event.
        ASSERT_EQ(capture.Lines().size(), 1U) << c.Name;
        EXPECT_EQ(capture.Lines()[0].Level, LogLevel::Warning) << c.Name;
        EXPECT_NE(capture.Lines()[0].Text.find(c.Problem), std::string::npos) << c.Name << ": " << capture.Lines()[0].Text;
        EXPECT_NE(capture.Lines()[0].Text.find("kept aside as " + name + ".corrupt; loaded its backup " + name + ".bak"), std::string::npos)
            << c.Name;

        // An ordinary save turns the current file into the backup. After a fallback the refused
        // file has been moved away, so it cannot take the place of the good backup here.
        saveProgress.Save();
        EXPECT_EQ(folder.ReadText(name + ".bak"), good) << c.Name << ": the good backup is untouched";
        EXPECT_EQ(folder.ReadText(name + ".corrupt"), c.Main) << c.Name << ": the refused file is kept";
        EXPECT_EQ(folder.ReadText(name), good) << c.Name;
    }
}

TEST_F(RealBoardFixture, ALinkToACellLeftEmptyBecomesAnEmptyLinkAndTheRestOfTheBoardLoads) {
    const std::string name = SaveProgress::ProgressFileName(GameMode::Stage());
    // Cell 70 names 69 on its left, but the list has no entry for 69, so that link alone becomes
    // -1. The link between 70 and 71 is named from both sides and stays. A link to a cell that is
    // present but does not name it back is refused instead, as in the test above.
    ASSERT_TRUE(folder.WriteText(
        name, R"({"field":[{"Index":70,"Value":4,"Linked":[69,71,-1,-1]},{"Index":71,"Value":6,"Linked":[70,-1,-1,-1]}]})"));
    Engine::LogCapture capture;
    EXPECT_TRUE(saveProgress.Load());
    EXPECT_EQ(gameField->GetLevelData(),
              R"({"field":[{"Index":70,"Value":4,"Linked":[-1,71,-1,-1]},{"Index":71,"Value":6,"Linked":[70,-1,-1,-1]}]})");
    // Side 0 is the first place in "Linked", the one that held 69.
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Add link null index = 70  side=0"));
    // The repair happens on the main file's board, so no word of a backup may appear in a warning.
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "backup"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0U);
}
