#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/IInventory.h"
#include "common/json/Json.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Label.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/TutorialFieldConfig.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/gameplay/PlayAction.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/Messages.h"
#include "game/model/BoardPoint.h"
#include "game/model/IField.h"
#include "game/model/IGameField.h"
#include "game/model/ILevelDataHolder.h"
#include "game/profile/IUserProfile.h"
#include "game/profile/LocalStorage.h"
#include "game/profile/SaveProgress.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/UITutorial.h"
#include "game/tutorial/WriteFinishTutorialAction.h"
#include "game/ui/WindowTypes.h"
#include "game/view/GameView.h"
#include "game/view/IFieldAreaView.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

// A new player's first game, from a fresh profile to the first regular line,
// played through the shipped script with pointer events only: the menu
// offers nothing but the tutorial, each message shows in the balloon, the
// locked pieces refuse to be picked up, the guided moves are made by
// following the hand, and the end leaves the profile marked and a normal
// game running.

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;

class TutorialPlayThrough : public ::testing::Test {
protected:
    // A failed assertion here is fatal for the test: GoogleTest then skips its body, so nothing
    // runs on a platform that did not start.
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        // Has to be set before Boot, since the menu is built for the kind of player found at that
        // time. The replay test leaves it alone and gets the menu with the regular modes.
        world.IsNewPlayer = true;
        world.Boot();
        recorder = std::make_unique<MessageRecorder>(world.Bus());
        recorder->Record<Msg::CaptureCellRecord>().Record<Msg::TutorialHandAnimateMessage>();
    }

    Common::IInventory& Inventory() { return world.Root().UserProfile().Inventory().Inventory(); }
    const Configs::IGamePlayConfig& Config() { return world.Root().GamePlayConfig(); }
    int Count(const std::string& uid) { return Inventory().GetConsumableCount(uid); }
    Tutorial::UITutorial* Overlay() { return world.World().FindObjectOfType<Tutorial::UITutorial>(); }
    std::string BalloonText() {
        Engine::GameObject* balloon = world.Find("Balloon");
        return balloon ? balloon->FindChild("Text")->GetComponent<Engine::Label>()->Text() : std::string("(no balloon)");
    }
    Engine::Vector3 CellPosition(int index) {
        const int columns = stage->GamePlayManager()->GameField().Field().Config().CountColumns();
        return stage->GameView()->FieldAreaView()->GetPos(index / columns, index % columns);
    }
    int ValueAt(int index) {
        const auto cell = stage->GamePlayManager()->GameField().Field().GetCell(index);
        return cell ? cell->Value() : 0;
    }
    bool IsSpawnRunning() { return stage->Session() && stage->Session()->IsSpawnRunning(); }
    // The drag a player makes following the hand: from its first cell through the others.
    void FollowHand() {
        Tutorial::UITutorial* overlay = Overlay();
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(overlay->IsHandShown());
        ASSERT_TRUE(overlay->IsHandMoving());
        world.Drag(overlay->Path(), 10);
        world.Seconds(1.0);
    }

    GameWindowsWorld world{750, 1334};
    // Declared after the world, so it is destroyed while the bus it listens on still exists.
    std::unique_ptr<MessageRecorder> recorder;
    // Null until a test has entered the game. CellPosition, ValueAt and SpawnPauses read through
    // it without a check.
    FSM::GameStageFsmObject* stage = nullptr;
};

TEST_F(TutorialPlayThrough, ANewPlayerIsTaughtOnThePreparedBoardAndPlaysOn) {
    // The menu has one way in.
    EXPECT_NE(world.Find("ButtonPlayTutorial"), nullptr);
    EXPECT_EQ(world.Find("ButtonPlayStage"), nullptr);
    EXPECT_EQ(world.Find("ButtonPlayEndless"), nullptr);
    EXPECT_EQ(world.Find("ButtonsPanel"), nullptr);
    world.Click("ButtonPlayTutorial");
    world.Seconds(0.5);
    stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::Game()));
    EXPECT_FALSE(IsSpawnRunning()) << "no line rises during the tutorial";

    // 1: what a piece is.
    Tutorial::UITutorial* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(BalloonText(), "Welcome to Tessera! Every piece carries a number.");
    EXPECT_TRUE(overlay->IsNextButtonShown());
    EXPECT_FALSE(overlay->IsHandShown());
    world.Seconds(0.5);
    world.Screenshot("tutorial_1_welcome.png");
    {
        // The balloon is drawn: its middle is the light panel, not the dark board under it.
        const Engine::PixelImage pixels = world.Pixels();
        const PixelBox box = world.Box(world.Get("Balloon"));
        const auto x = static_cast<int>((box.Left + box.Right) / 2.0F);
        const auto y = pixels.Height - 1 - static_cast<int>(box.Bottom + 12.0F);
        const std::uint32_t inside = pixels.At(x, y);
        const int brightness = static_cast<int>(((inside >> 16) & 0xFF) + ((inside >> 8) & 0xFF) + (inside & 0xFF));
        EXPECT_GT(brightness, 600) << "balloon pixel " << x << "," << y;
        world.ExpectInSafeArea({"Balloon", "ButtonNext", "ButtonSkipAll"}, "tutorial overlay");
    }
    world.Click("ButtonNext");

    // 2: a drag merge; every other piece is locked.
    EXPECT_EQ(BalloonText(), "Drag a piece onto an equal one: the two merge into the next number.");
    EXPECT_FALSE(overlay->IsNextButtonShown());
    world.Seconds(3.5);
    ASSERT_TRUE(overlay->IsHandShown());
    ASSERT_EQ(overlay->Path().size(), 2U);
    EXPECT_NEAR(overlay->Path()[0].X, CellPosition(74).X, 0.01F);
    EXPECT_NEAR(overlay->Path()[1].X, CellPosition(75).X, 0.01F);
    world.Screenshot("tutorial_2_merge.png");
    recorder->Clear();
    world.Drag(CellPosition(73), CellPosition(74), 10);
    world.Seconds(0.5);
    EXPECT_TRUE(recorder->All<Msg::CaptureCellRecord>().empty()) << "a locked piece is not picked up";
    EXPECT_EQ(ValueAt(73), 5);
    EXPECT_EQ(ValueAt(74), 3);
    FollowHand();
    EXPECT_EQ(ValueAt(75), 4) << "the two 3s made a 4";
    EXPECT_EQ(ValueAt(74), 0);

    // 3: a drop onto an equal piece below.
    EXPECT_EQ(BalloonText(), "Drop a piece onto an equal one below it: they merge on their own.");
    world.Seconds(3.5);
    // Let go two cells along instead of one: the piece goes back and the hand shows the way again.
    world.Drag(CellPosition(70), CellPosition(68), 10);
    world.Seconds(1.0);
    EXPECT_EQ(ValueAt(70), 2);
    EXPECT_EQ(ValueAt(68), 0);
    EXPECT_EQ(ValueAt(77), 2);
    EXPECT_TRUE(overlay->IsHandShown());
    EXPECT_EQ(BalloonText(), "Drop a piece onto an equal one below it: they merge on their own.");
    FollowHand();
    EXPECT_EQ(ValueAt(77), 3) << "the 2 dropped onto the 2";
    EXPECT_EQ(ValueAt(70), 0);

    // 4 to 8: blocks, the rising lines, the top row, the boosters, play on.
    for (const char* words :
         {"Linked pieces form a block and always move together.", "New lines rise from the bottom. The bar shows when the next one comes.",
          "Keep the top row clear: a piece pushed over the top ends the game."}) {
        EXPECT_EQ(BalloonText(), words);
        EXPECT_TRUE(overlay->IsNextButtonShown());
        world.Click("ButtonNext");
    }
    EXPECT_EQ(BalloonText(), "Stuck? Use a booster: one freezes the rising lines, the other clears the three bottom lines.");
    world.Seconds(0.5);
    world.Screenshot("tutorial_7_boosters.png");
    world.Click("ButtonNext");
    EXPECT_EQ(BalloonText(), "You're ready. Play on!");
    const int beforeEnd = ValueAt(72);
    world.Click("ButtonNext");
    world.Seconds(1.0);

    // The tutorial is over: the overlay is gone, a regular line came at once, and the timer runs.
    EXPECT_FALSE(world.Root().TutorialManager().IsActiveTutorial());
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(ValueAt(64), beforeEnd) << "the board rose by one line";
    EXPECT_TRUE(IsSpawnRunning());
    EXPECT_EQ(world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>(), stage);

    EXPECT_EQ(Count(Config().TutorialComplete()->Uid()), 1);
    EXPECT_EQ(Count(Tutorial::WriteFinishTutorialAction::PassedUid), 1);
    EXPECT_EQ(Count(Config().ScoreConsumable()->Uid()), 0) << "tutorial merges score nothing";
    EXPECT_EQ(Count(Config().FrozeConsumable()->Uid()), 2) << "the boosters were explained, not spent";
    EXPECT_EQ(Count(Config().Remove3LineConsumable()->Uid()), 2);
}

// The guided moves hear the session's actions, whoever makes them (here the
// actions themselves, in board points, as a recording or a bot would hand
// them over): a piece let go away from the target goes back to where it was
// taken, and the hand hides while it is held and shows again after.
TEST_F(TutorialPlayThrough, AGuidedMoveHearsTheSessionsActionsWhoeverMakesThem) {
    world.Click("ButtonPlayTutorial");
    world.Seconds(0.5);
    stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr);
    Tutorial::UITutorial* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    world.Click("ButtonNext");
    world.Seconds(3.5);
    FollowHand();
    ASSERT_EQ(ValueAt(75), 4);
    ASSERT_EQ(BalloonText(), "Drop a piece onto an equal one below it: they merge on their own.");
    world.Seconds(3.5);
    ASSERT_TRUE(overlay->IsHandShown());

    // The 2 on cell 70 (column 6, row 8 of the 8-column board) taken and carried two cells left, one at a time.
    using GamePlay::PlayAction;
    GamePlay::PlaySession& session = *stage->Session();
    const Model::Field::BoardPoint grip{0.25F, 0.25F};
    ASSERT_TRUE(session.Apply(PlayAction::Capture(70, Model::Field::BoardPoint{6, 8} + grip, {6, 8})));
    world.Seconds(0.1);
    EXPECT_FALSE(overlay->IsHandShown()) << "the hand hides while the piece is held";
    ASSERT_TRUE(session.Apply(PlayAction::MoveTo(Model::Field::BoardPoint{5, 8} + grip)));
    ASSERT_TRUE(session.Apply(PlayAction::MoveTo(Model::Field::BoardPoint{4, 8} + grip)));
    ASSERT_EQ(ValueAt(68), 2);
    ASSERT_TRUE(session.Apply(PlayAction::Drop(Model::Field::BoardPoint{4, 8} + grip)));
    world.Seconds(1.0);
    EXPECT_EQ(ValueAt(70), 2) << "back where it was taken";
    EXPECT_EQ(ValueAt(68), 0);
    EXPECT_TRUE(overlay->IsHandShown());
    EXPECT_FALSE(session.Drag().IsHolding());
}

TEST_F(TutorialPlayThrough, SkippingEndsTheTutorialAndTheGameGoesOnWithItsLines) {
    world.Click("ButtonPlayTutorial");
    world.Seconds(0.5);
    stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr);
    world.ExpectInSafeArea({"Balloon", "ButtonNext", "ButtonSkipAll"}, "tutorial overlay");
    world.Click("ButtonNext");
    world.Seconds(3.5);
    Tutorial::UITutorial* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->IsHandMoving());
    const int bottomLeft = ValueAt(72);
    world.Click("ButtonSkipAll");
    world.Seconds(1.0);
    EXPECT_FALSE(world.Root().TutorialManager().IsActiveTutorial());
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(overlay->IsHandMoving()) << "a hidden hand does not go on moving";
    EXPECT_EQ(Count(Config().TutorialComplete()->Uid()), 1);
    EXPECT_EQ(Count(Tutorial::WriteFinishTutorialAction::PassedUid), 0) << "skipped, not passed";
    EXPECT_EQ(ValueAt(64), bottomLeft) << "the first regular line came at once";
    EXPECT_TRUE(IsSpawnRunning());

    // Back in the menu, the modes are offered.
    world.Bus().Publish<Msg::GameOverMessage>(false);
    world.Seconds(0.5);
    EXPECT_NE(world.Find("ButtonPlayStage"), nullptr);
    EXPECT_EQ(world.Find("ButtonPlayTutorial"), nullptr);
}

TEST_F(TutorialPlayThrough, AGameLeftBeforeTheEndStartsTheTutorialAgainWithTheNextGame) {
    world.Click("ButtonPlayTutorial");
    world.Seconds(0.5);
    world.Click("ButtonNext");
    ASSERT_EQ(world.Root().TutorialManager().IsActiveTutorial(), true);
    EXPECT_EQ(BalloonText(), "Drag a piece onto an equal one: the two merge into the next number.");

    // Leaves while step 2 is still waiting. Nothing has written the completion mark by then, so
    // the menu must offer the tutorial again.
    world.Bus().Publish<Msg::GameOverMessage>(false);
    world.Seconds(0.5);
    ASSERT_NE(world.Find("ButtonPlayTutorial"), nullptr) << "still a new player";
    world.Click("ButtonPlayTutorial");
    world.Seconds(0.5);
    // Fetched only after the second start, so the helpers read the board of the new game and not
    // that of the one left behind.
    stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(BalloonText(), "Welcome to Tessera! Every piece carries a number.");
    EXPECT_EQ(ValueAt(74), 3) << "on a fresh tutorial board";
    world.Click("ButtonNext");
    world.Seconds(3.5);
    // Making the guided move shows that the hand, its path and the locks work in the second run
    // too, not just the first message.
    FollowHand();
    EXPECT_EQ(ValueAt(75), 4);
}

// A returning player with a stage game kept asks for the tutorial again
// from the menu's info button, all by pointer. The replay teaches on its own
// board, and neither it nor the way it ends touches the kept game or the
// mark that the tutorial was done: the menu offers the game again and
// CONTINUE brings it back as it was, score and all.
enum class ReplayEnd { SkipAll, PlayedThrough, QuitMidway };

class TutorialReplay : public ::testing::TestWithParam<ReplayEnd> {
protected:
    std::string KeptBoard() {
        return world.Data().ReadText(Storages::SaveProgress::ProgressFileName(GamePlay::GameMode::Stage())).value_or("");
    }
    std::string BoardNow(FSM::GameStageFsmObject& state) {
        const auto* board = dynamic_cast<const Model::Field::ILevelDataHolder*>(&state.GamePlayManager()->GameField());
        return board ? board->GetLevelData() : std::string("(no board)");
    }
    int Count(const std::string& uid) { return world.Root().UserProfile().Inventory().Inventory().GetConsumableCount(uid); }
    const std::string& DoneUid() { return world.Root().GamePlayConfig().TutorialComplete()->Uid(); }
    const std::string& ScoreUid() { return world.Root().GamePlayConfig().ScoreConsumable()->Uid(); }
    // The tutorial-complete count the profile file holds, as the next start reads it.
    int SavedDoneCount() {
        const auto text = world.Data().ReadText(Storages::LocalStorage::FileName);
        std::string problem;
        const auto form = text ? Storages::LocalStorage::SavedForm(*text, problem) : std::nullopt;
        if (!form) {
            return -1;
        }
        const auto counts = Common::Json::Decode(form->at("Consumables").get<std::string>());
        return counts && counts->contains(DoneUid()) ? counts->at(DoneUid()).get<int>() : 0;
    }
    Engine::Vector3 CellPosition(FSM::GameStageFsmObject& state, int index) {
        const int columns = state.GamePlayManager()->GameField().Field().Config().CountColumns();
        return state.GameView()->FieldAreaView()->GetPos(index / columns, index % columns);
    }

    GameWindowsWorld world{450, 800};
};

TEST_P(TutorialReplay, NeverTouchesTheKeptGameNorTheTutorialMark) {
    ASSERT_TRUE(world.IsStarted());
    world.Boot();
    world.Click("ButtonPlayStage");
    world.Seconds(10.0);
    auto* played = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(played, nullptr);
    const std::string board = BoardNow(*played);
    const int score = Count(ScoreUid());
    world.PressBack();
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::PausePanel()));
    world.Seconds(0.4);
    world.Click("ButtonHome");
    world.Seconds(0.5);
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::MainMenu()));
    ASSERT_EQ(KeptBoard(), board) << "the game left through HOME is kept";

    world.Click("ButtonInfo");
    world.Seconds(0.5);
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::ContinueGame())) << "the replay asks nothing of the kept game";
    auto* replay = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(world.Root().TutorialManager().IsActiveTutorial());
    auto* overlay = world.World().FindObjectOfType<Tutorial::UITutorial>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->MessageId(), 0);
    const auto& field = replay->GamePlayManager()->GameField().Field();
    for (const auto& cell : Configs::TutorialFieldConfig::DefaultFields()) {
        const auto piece = field.GetCell(cell.Index);
        EXPECT_EQ(piece ? piece->Value() : 0, cell.Value) << "the tutorial's own board, cell " << cell.Index;
    }
    EXPECT_EQ(Count(DoneUid()), 1) << "the tutorial stays done while it is shown again";
    // A move of the replay, and the app sent away meanwhile: still nothing of it is kept.
    world.Click("ButtonNext");
    world.Seconds(3.5);
    world.Drag(overlay->Path(), 10);
    world.Seconds(1.0);
    world.App().NotifyPause(true);
    world.App().NotifyPause(false);
    EXPECT_EQ(KeptBoard(), board);
    EXPECT_EQ(SavedDoneCount(), 1);

    switch (GetParam()) {
    case ReplayEnd::SkipAll:
        world.Click("ButtonSkipAll");
        break;
    case ReplayEnd::PlayedThrough:
        world.Seconds(3.5);
        world.Drag(overlay->Path(), 10);
        world.Seconds(1.0);
        for (int message = 0; message < 5 && world.Find("ButtonNext"); ++message) {
            world.Click("ButtonNext");
        }
        break;
    case ReplayEnd::QuitMidway:
        world.App().NotifyQuit();
        EXPECT_EQ(KeptBoard(), board);
        EXPECT_EQ(SavedDoneCount(), 1) << "a start after this quit has the tutorial done";
        return;
    }
    world.Seconds(1.0);
    EXPECT_FALSE(world.Root().TutorialManager().IsActiveTutorial());
    EXPECT_TRUE(world.IsOpen(UI::WindowTypes::MainMenu())) << "back where the player was";
    EXPECT_NE(world.Find("ButtonPlayStage"), nullptr);
    EXPECT_EQ(Count(DoneUid()), 1);
    EXPECT_EQ(SavedDoneCount(), 1);
    EXPECT_EQ(KeptBoard(), board);

    world.Click("ButtonPlayStage");
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::ContinueGame())) << "the kept game is still offered";
    world.Seconds(0.4);
    world.Click("ButtonYes");
    world.Seconds(0.5);
    auto* continued = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(continued, nullptr);
    EXPECT_FALSE(world.Root().TutorialManager().IsActiveTutorial());
    EXPECT_EQ(world.World().FindObjectOfType<Tutorial::UITutorial>(), nullptr);
    EXPECT_EQ(BoardNow(*continued), board) << "CONTINUE brings the kept game";
    EXPECT_EQ(Count(ScoreUid()), score);
}

INSTANTIATE_TEST_SUITE_P(Ends, TutorialReplay, ::testing::Values(ReplayEnd::SkipAll, ReplayEnd::PlayedThrough, ReplayEnd::QuitMidway),
                         [](const ::testing::TestParamInfo<ReplayEnd>& end) {
                             switch (end.param) {
                             case ReplayEnd::SkipAll:
                                 return "SkipAll";
                             case ReplayEnd::PlayedThrough:
                                 return "PlayedThrough";
                             case ReplayEnd::QuitMidway:
                                 return "QuitMidway";
                             }
                             return "";
                         });

// Every message of the script, and the overlay's two buttons, read whole in
// every language: the balloon's words fit its box at a size its wrapping
// allows, and the buttons' captions stay large enough to read.
class TutorialTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(TutorialTexts, EveryMessageAndButtonFitsTheOverlay) {
    GameWindowsWorld world{750, 1334};
    ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
    world.IsNewPlayer = true;
    world.Boot(Ads::AdsNetworkChoice::House, GetParam());
    world.Click("ButtonPlayTutorial");
    world.Seconds(0.5);
    Tutorial::UITutorial* overlay = world.World().FindObjectOfType<Tutorial::UITutorial>();
    ASSERT_NE(overlay, nullptr);
    const auto caption = [&](const char* button) { return world.Get(button).FindChild("Text")->GetComponent<Engine::Label>()->Measure(); };
    for (const char* button : {"ButtonNext", "ButtonSkipAll"}) {
        const auto layout = caption(button);
        ASSERT_TRUE(layout) << button;
        EXPECT_TRUE(layout->Fits && !layout->IsTruncated) << GetParam() << " " << button;
        EXPECT_GE(layout->FontSize, 20) << GetParam() << " " << button << " shrinks out of reading";
    }
    // The template's eight pictures, one a message of the script.
    constexpr int MessageCount = 8;
    for (int id = 0; id < MessageCount; ++id) {
        overlay->SetMessage(id);
        world.Frame();
        const Engine::Label& words = *world.Get("Balloon").FindChild("Text")->GetComponent<Engine::Label>();
        const auto layout = words.Measure();
        ASSERT_TRUE(layout) << id;
        EXPECT_TRUE(layout->Fits && !layout->IsTruncated)
            << fmt::format("{} message {}: \"{}\" does not fit", GetParam(), id, words.Text());
        EXPECT_EQ(words.Text().find("tutorial_"), std::string::npos) << GetParam() << " message " << id << " shows its id";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialTexts,
                         ::testing::Values("English", "Russian", "German", "Spanish", "French", "Spanish(LATAM)", "Portuguese",
                                           "Portuguese(BR)", "Korean", "Japanese", "ChineseSimplified", "ChineseTraditional"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and they must differ: "Portuguese(BR)" becomes PortugueseBR
                             // and stays apart from Portuguese.
                             std::string name;
                             for (const char letter : std::string(language.param)) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char may hold.
                                 if (std::isalnum(static_cast<unsigned char>(letter)) != 0) {
                                     name += letter;
                                 }
                             }
                             return name;
                         });

}  // namespace
}  // namespace Tessera::Tests
