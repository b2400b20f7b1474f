/*
 * Drives the main menu through its ways out: a new game, a saved game continued, and a shared run
 * opened from a code. Tests publish the messages of the menu and its windows, then read the
 * outcome from the current state, the saved progress and the recorded window messages. The run
 * code cases boot a world of their own for each case, since a code given at start is an option of
 * the boot.
 */
#include "common/windows/UIManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/storage/AtomicFile.h"
#include "game/flow/GameEndlessFsmObject.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/flow/TheatreFSMObject.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/messages/Messages.h"
#include "game/profile/SaveProgress.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/RunCode.h"
#include "game/ui/WindowModels.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

namespace {

namespace Msg = Tessera::Messages;
using Tessera::GamePlay::GameMode;
using Tessera::Tests::MessageRecorder;
using Tessera::Tests::PlayWorld;

struct MainMenuFixture : ::testing::Test {
    PlayWorld world;
    std::unique_ptr<MessageRecorder> recorder;

    void SetUp() override {
        ASSERT_TRUE(world.IsStarted());
        world.Boot();
        // Created after the boot, so the windows the boot itself opens are not in the record.
        recorder = std::make_unique<MessageRecorder>(world.Bus());
        recorder->Record<Msg::UIOpenWindowMessage>().Record<Msg::UICloseWindowMessage>();
    }
    // A saved board for the mode, as a game left with saving would leave it.
    void SaveAGame(const Tessera::GamePlay::IGameMode& mode) {
        world.Bus().Publish<Msg::StartGameMessage>(true, mode);
        world.Seconds(0.2);
        // The true asks for the board to be saved on leaving; the check below stops the helper if
        // no save came of it.
        world.Bus().Publish<Msg::PlayerClickCloseMessage>(true);
        ASSERT_TRUE(world.Root().SaveProgress().IsExistProgress(mode));
        // The windows of this preparation must not count as the test's own, above all for
        // ContinueQuestions.
        recorder->Clear();
    }
    std::size_t ContinueQuestions() const {
        std::size_t count = 0;
        for (const auto& open : recorder->All<Msg::UIOpenWindowMessage>()) {
            // The cast gives null for a window with another model, so other windows add 0.
            count += std::dynamic_pointer_cast<const ::UI::Model::ContinueGameUIModel>(open->Model()) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(MainMenuFixture, PlayWithoutASavedGameStartsANewOneAfterTheMenuWindowClosed) {
    for (const auto* mode : {&GameMode::Stage(), &GameMode::Endless()}) {
        recorder->Clear();
        world.Bus().Publish<Msg::ButtonPlayClickMessage>(*mode, false);
        world.Seconds(0.2);
        const bool isStage = mode == &GameMode::Stage();
        // Both states are checked in both rounds, so a play click that starts the wrong mode fails
        // twice.
        EXPECT_EQ(world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>() != nullptr, isStage);
        EXPECT_EQ(world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>() != nullptr, !isStage);
        ASSERT_GE(recorder->Messages().size(), 2U);
        // The cast is null if the front message is an open request, which is the wrong order this
        // test looks for.
        const auto first = std::dynamic_pointer_cast<Msg::UICloseWindowMessage>(recorder->Messages().front());
        ASSERT_NE(first, nullptr) << "the menu closes before the play state opens anything";
        EXPECT_EQ(first->WindowType(), Tessera::UI::WindowTypes::MainMenu());
        EXPECT_EQ(first->WindowResult(), Common::WindowResult::Yes);
        // Ends the game so that the next mode's play click finds the menu again.
        world.Bus().Publish<Msg::GameOverMessage>(false);
    }
}

TEST_F(MainMenuFixture, PlayWithASavedGameAsksFirstAndANewGameClearsTheSavedOne) {
    SaveAGame(GameMode::Endless());
    world.Bus().Publish<Msg::ButtonPlayClickMessage>(GameMode::Endless(), false);
    EXPECT_EQ(ContinueQuestions(), 1U);
    EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr) << "no game starts before the answer";

    bool wasClearedBeforeThePlayState = false;
    // The save is looked up inside the change callback, because after the publish nobody could
    // tell whether it was cleared before or after the play state came in. The subscription is
    // declared after the flag it writes, so it ends first.
    Engine::Subscription changed = world.Root().Fsm().Changed().Subscribe(
        [&](FSM::IFSM&) { wasClearedBeforeThePlayState = !world.Root().SaveProgress().IsExistProgress(GameMode::Endless()); });
    world.Bus().Publish<Msg::StartGameMessage>(true, GameMode::Endless());
    EXPECT_TRUE(wasClearedBeforeThePlayState);
    EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>(), nullptr);
}

TEST_F(MainMenuFixture, AForcedStartSkipsTheQuestionAndStartsANewGame) {
    SaveAGame(GameMode::Stage());
    // The true forces the start: no question is asked although a save exists, and that save is
    // cleared as for a new game.
    world.Bus().Publish<Msg::ButtonPlayClickMessage>(GameMode::Stage(), true);
    EXPECT_EQ(ContinueQuestions(), 0U);
    EXPECT_FALSE(world.Root().SaveProgress().IsExistProgress(GameMode::Stage()));
    ASSERT_NE(world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>(), nullptr);
    EXPECT_TRUE(world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>()->Model()->IsNewGame());
}

TEST_F(MainMenuFixture, ContinuingKeepsTheSavedGame) {
    SaveAGame(GameMode::Stage());
    // With false the game goes on from the save. The save stays in place after the start, unlike
    // with a new game.
    world.Bus().Publish<Msg::StartGameMessage>(false, GameMode::Stage());
    auto* stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->Model()->IsNewGame());
    EXPECT_TRUE(world.Root().SaveProgress().IsExistProgress(GameMode::Stage()));
}

TEST_F(MainMenuFixture, AMenuWithoutServicesStartsNothing) {
    // Replaces the booted menu with one that has no services, so it has nothing to start a game
    // with.
    world.Root().Fsm().SetState<FSM::MainMenuFSMObject>(nullptr);
    // Begins after the state change, so the count of 2 below is one warning for each of the two
    // messages.
    Engine::LogCapture capture;
    world.Bus().Publish<Msg::ButtonPlayClickMessage>(GameMode::Stage(), true);
    world.Bus().Publish<Msg::StartGameMessage>(true, GameMode::Stage());
    EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 2U);
}

// A shared run reaches the menu as a code: pasted (Ctrl+V over the menu) or
// given at start-up (--open-run). It is checked before anything of it is
// shown, the menu stays, and the one window says how the check went.
struct OpenRunCase {
    const char* Name;
    bool IsDamaged;
    bool IsGivenAtStart;
    // The description the message window must carry; compared for the pasted codes alone.
    const char* Text;
};

TEST(MainMenuOpenRun, ACodeFromTheClipboardOrTheCommandLineIsCheckedAndShownInTheTheatreOrRefusedOverTheMenu) {
    Engine::LogCapture log;
    const auto rules = Tessera::GamePlay::PlayRules::Load(Engine::Resources(Tessera::Tests::AssetsFolder()));
    const auto text = Engine::AtomicFile::Read(std::filesystem::path(TESSERA_REPLAY_CORPUS) / "endless-continue.rec");
    // An unreadable file becomes an empty text, and value() throws when decoding was refused, so
    // the test fails here and does not go on without a recording.
    const auto recording = Tessera::Replay::ActionReplayFile::Decode(text.value_or(""), *rules.Grid).Content.value();
    // The code carries a date, which is why the good cases expect the dated text.
    const std::string good = Tessera::Replay::RunCode::Encode(recording, *rules.Grid, "2027-01-04");
    const OpenRunCase cases[] = {
        {"pasted", false, false, "run_verified_dated_text"},
        {"pasted, damaged", true, false, "run_refused_text"},
        {"given at start", false, true, "run_verified_dated_text"},
        {"given at start, damaged", true, true, "run_refused_text"},
    };
    for (const auto& opened : cases) {
        SCOPED_TRACE(opened.Name);
        // Cutting off the last 7 characters leaves a code that begins well but is incomplete. This
        // relies on a code of at least 7 characters: the size is unsigned, so a shorter one would
        // wrap round and come back whole.
        const std::string code = opened.IsDamaged ? good.substr(0, good.size() - 7) : good;
        PlayWorld world;
        ASSERT_TRUE(world.IsStarted());
        FSM::Bootstrapper::Options options;
        if (opened.IsGivenAtStart) {
            options.OpenRun = code;
        }
        world.Boot(std::move(options));
        MessageRecorder recorder(world.Bus());
        recorder.Record<Msg::UIOpenWindowMessage>();
        if (!opened.IsGivenAtStart) {
            // The clipboard has to be filled before the key goes down, as the paste reads it.
            Engine::SdlClipboard().SetText(code);
            world.Input().PushKeyDown(Engine::KeyCode::Paste);
            world.Frame();
            world.Input().PushKeyUp(Engine::KeyCode::Paste);
        }
        world.Seconds(0.5);
        if (opened.IsDamaged) {
            EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr) << "nothing of the run is played";
        } else {
            EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::TheatreFSMObject>(), nullptr) << "the verified run is shown";
        }
        // Both outcomes put the same type of window on top; what tells them apart is the state
        // beneath it and the text.
        const Common::IWindow* top = world.Root().UIManager().GetTopWindow();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->TypeWindow(), Tessera::UI::WindowTypes::Message());
        // A code given at start can open its window during the boot, before the recorder listens.
        // Those cases leave this empty and check the window's type without its text.
        const auto shown =
            opened.IsGivenAtStart
                ? std::shared_ptr<const ::UI::Model::MessageWindowModel>()
                : std::dynamic_pointer_cast<const ::UI::Model::MessageWindowModel>(recorder.Last<Msg::UIOpenWindowMessage>()->Model());
        if (shown) {
            EXPECT_EQ(shown->Description(), opened.Text);
        }
        EXPECT_TRUE(log.Contains(opened.IsDamaged ? Engine::LogLevel::Warning : Engine::LogLevel::Info,
                                 opened.IsDamaged ? "Run code not opened" : "Run code verified"));
    }
}

}  // namespace
