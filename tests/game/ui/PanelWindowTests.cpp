#include "common/inventory/BaseConsumableItemConfig.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/coach/SessionDrag.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/GameEndlessFsmObject.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/Messages.h"
#include "game/messages/PlayAudioClipMessage.h"
#include "game/model/GameField.h"
#include "game/model/IField.h"
#include "game/profile/IUserProfile.h"
#include "game/replay/IReplayService.h"
#include "game/services/HouseAdView.h"
#include "game/services/RateUsEvent.h"
#include "game/tutorial/UITutorial.h"
#include "game/ui/RatePanel.h"
#include "game/ui/RecordView.h"
#include "game/ui/UIPolicyController.h"
#include "game/ui/UIReplayController.h"
#include "game/ui/UIReplayView.h"
#include "game/ui/UITournamentController.h"
#include "game/ui/UITournamentView.h"
#include "game/ui/UIWinPanel.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

// The pop-ups around a game as a player meets them, on a phone's design
// screen over the house advertising: what each shows, what each button
// says to the game, and what the back key does.

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;
using namespace UI::WindowTypes;

// Gives each test a freshly booted world and a recorder on its bus. The helpers reach objects by
// name or type, so a test needs the window open before it calls them.
class PanelWindowTest : public ::testing::Test {
protected:
    // The recorder is made after Boot, so messages sent while booting are not counted. A failed
    // start ends SetUp here, and the test body is then not run.
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.Boot();
        recorder = std::make_unique<MessageRecorder>(world.Bus());
        // Tests that check the size of Messages() count these types together. Adding a type here
        // can change those totals and the indexes of the first messages, as in the pause test.
        recorder->Record<Msg::AdsSkipMessage>()
            .Record<Msg::GameOverMessage>()
            .Record<Msg::PauseMessage>()
            .Record<Msg::ContinueGameRecord>()
            .Record<Msg::CheckRateUsMessage>()
            .Record<Msg::OfferResultMessage>()
            .Record<Msg::ShowHintMessage>();
    }

    Common::IInventory& Inventory() { return world.Root().UserProfile().Inventory().Inventory(); }
    const Configs::IGamePlayConfig& Config() { return world.Root().GamePlayConfig(); }
    // Both the object and its Label are used without a null check, so the name must belong to an
    // object in an open window that carries the Label itself.
    std::string Text(const std::string& name) { return world.Get(name).GetComponent<Engine::Label>()->Text(); }
    // Opens the window and lets its panel pop in, as a player waits for it.
    void Open(std::shared_ptr<const Common::BaseWindowModel> model) {
        // The wait belongs to the window's own time: a countdown that starts at ten has already
        // run for 0.4 seconds when Open returns, and the waits in the tests are chosen with that
        // in mind.
        world.Bus().Publish<Msg::UIOpenWindowMessage>(std::move(model));
        world.Seconds(PopIn);
    }
    static constexpr double PopIn = 0.4;
    Ads::HouseAdView* Card() { return world.World().FindObjectOfType<Ads::HouseAdView>(); }
    // Closes the house card on screen, after watching it to the end when asked.
    void CloseCard(bool isWatched) {
        // An ASSERT in a helper leaves the helper but not the test, so a missing card is reported
        // here and the caller still goes on to its own checks.
        Ads::HouseAdView* card = Card();
        ASSERT_NE(card, nullptr) << "an advertisement is on screen";
        // The close button must be up after either wait, but the shorter one leaves the video
        // unfinished: the continue offer answers ViewAds after 5.1 seconds and SkipAds after 3.1.
        world.Seconds(isWatched ? 5.1 : 3.1);
        ASSERT_TRUE(card->IsCloseShown());
        // The click event is raised directly, so the card's close needs no screen position. The
        // half second after it lets the answer reach the bus before the caller counts messages.
        card->CloseClicked.Raise();
        world.Seconds(0.5);
    }
    // Fill-coloured pixels along the row through an object's centre.
    int FilledPixels(const std::string& name, Engine::Color fill) {
        const Engine::PixelImage pixels = world.Pixels();
        const PixelBox box = world.Box(world.Get(name));
        // The box is measured from the bottom of the screen and the image's rows from the top, so
        // the row is flipped. With a height of 1334 and a box from 600 to 640, the centre is 620
        // and the row read is 714.
        const int y = pixels.Height - static_cast<int>((box.Bottom + box.Top) / 2.0F);
        // A channel matches when it is less than 24 steps of 255 away, so slightly shaded pixels
        // still count. For a fill channel of 112 that takes in about 89 to 135.
        const auto near = [](int a, float b) { return std::abs(a - static_cast<int>(b * 255.0F)) < 24; };
        int count = 0;
        for (int x = static_cast<int>(box.Left); x < static_cast<int>(box.Right); ++x) {
            const std::uint32_t pixel = pixels.At(x, y);
            // Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest byte; the top
            // byte is ignored. A pixel counts once, and only if all three channels are near:
            // 0xFDB770 splits into 0xFD, 0xB7 and 0x70.
            count += near(static_cast<int>((pixel >> 16) & 0xFF), fill.R) && near(static_cast<int>((pixel >> 8) & 0xFF), fill.G) &&
                             near(static_cast<int>(pixel & 0xFF), fill.B)
                         ? 1
                         : 0;
        }
        return count;
    }

    GameWindowsWorld world{750, 1334};
    // Declared after world so that it is destroyed first: members go in reverse order, and the
    // recorder was built on the world's bus.
    std::unique_ptr<MessageRecorder> recorder;
};

// Follows the offer through its four ways out: left alone, declined, video watched and video
// closed early. Each must send exactly one AdsSkipMessage, because that answer decides whether the
// game goes on.
TEST_F(PanelWindowTest, TheContinueOfferCountsDownOnItsBarAndAnswersOnce) {
    Open(std::make_shared<::UI::Model::UIAdsModel>(GamePlay::GameMode::Endless()));
    EXPECT_EQ(Text("TextTime"), "10");
    EXPECT_EQ(world.Find("ButtonSkip"), nullptr) << "the way out waits";
    // Brings the offer to one second, when the bar has just begun to drain. The pixels counted
    // here are the measure for the later count.
    world.Seconds(0.6);
    const int fullBar = FilledPixels("Bar", Engine::Color::FromRgba8(0xFD, 0xB7, 0x70));
    // The offer is now about 5.2 seconds old: 0.4 for the opening, 0.6 and 4.2. Some 4.8 seconds
    // are left, which the label shows as 5, and the decline button has just been allowed in.
    world.Seconds(4.2);
    EXPECT_EQ(Text("TextTime"), "5");
    ASSERT_NE(world.Find("ButtonSkip"), nullptr) << "after five seconds the player may decline";
    world.Screenshot("ads_panel.png");
    const int laterBar = FilledPixels("Bar", Engine::Color::FromRgba8(0xFD, 0xB7, 0x70));
    EXPECT_GT(fullBar, 300);
    // With an even drain the bar goes from about 9 tenths to under 5 tenths, roughly 53 percent of
    // the first count, so the limit of three quarters leaves room for edges and rounding.
    EXPECT_LT(laterBar, fullBar * 3 / 4) << "the bar drains with the countdown";
    // Takes the offer past ten seconds, where it answers by itself.
    world.Seconds(5.0);
    ASSERT_EQ(recorder->All<Msg::AdsSkipMessage>().size(), 1U);
    EXPECT_EQ(recorder->Last<Msg::AdsSkipMessage>()->UserChoose(), Msg::UserChoose::Undefined) << "left alone, the game ends";
    EXPECT_FALSE(world.IsOpen(AdsPanel()));

    // Declined at seven seconds: one answer, and nothing when the countdown would have run out.
    recorder->Clear();
    Open(std::make_shared<::UI::Model::UIAdsModel>(GamePlay::GameMode::Endless()));
    // With the opening this makes seven seconds, after the decline button has appeared, so the
    // back key can stand in for it. The four seconds that follow pass the ten-second mark, where a
    // countdown still running would send a second answer.
    world.Seconds(6.6);
    world.PressBack();
    world.Seconds(4.0);
    ASSERT_EQ(recorder->All<Msg::AdsSkipMessage>().size(), 1U);
    EXPECT_EQ(recorder->Last<Msg::AdsSkipMessage>()->UserChoose(), Msg::UserChoose::SkipAds);

    // The video: watched, the game goes on; closed early, it ends.
    for (const bool isWatched : {true, false}) {
        recorder->Clear();
        Open(std::make_shared<::UI::Model::UIAdsModel>(GamePlay::GameMode::Endless()));
        // The panel closes on the click, but the answer comes only with the end of the card, so
        // the messages are counted after CloseCard.
        world.Click("ButtonContinue");
        EXPECT_FALSE(world.IsOpen(AdsPanel()));
        CloseCard(isWatched);
        ASSERT_EQ(recorder->All<Msg::AdsSkipMessage>().size(), 1U) << isWatched;
        EXPECT_EQ(recorder->Last<Msg::AdsSkipMessage>()->UserChoose(), isWatched ? Msg::UserChoose::ViewAds : Msg::UserChoose::SkipAds);
    }
}

TEST_F(PanelWindowTest, GameOverShowsHowFarThePlayerCameAndAnInterstitialComesFromItsLevelOn) {
    // The model carries the level, the score and the score to reach: 30 of 120 gives the label
    // 30/120 and a bar filled to 0.25.
    Open(std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Stage(), 4, 30, 120));
    EXPECT_EQ(Text("TextLevel"), "4") << "the level played, as the HUD showed it";
    EXPECT_EQ(Text("TextNextLevel"), "5");
    EXPECT_EQ(Text("TextProgress"), "30/120");
    EXPECT_FLOAT_EQ(world.Get("Bar").FindChild("Fill")->GetComponent<Engine::Image>()->FillAmount(), 0.25F);
    world.Screenshot("game_over_stage.png");
    world.Bus().Publish<Msg::UICloseWindowMessage>(GameOver(), Common::WindowResult::Undefined);

    // The stored best is set below the coming score of 1234, so the label has to choose the larger
    // of the two instead of repeating the 900 from the profile.
    world.Root().UserProfile().Info().SetBestScore(GamePlay::GameMode::Endless(), 900);
    Open(std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Endless(), 1, 1234, 150));
    EXPECT_EQ(world.Find("StageGroup"), nullptr);
    EXPECT_EQ(Text("TextScore"), "1234");
    EXPECT_EQ(Text("TextBest"), "Best 1234") << "the new record is the best";
    world.Screenshot("game_over_endless.png");
    world.Bus().Publish<Msg::UICloseWindowMessage>(GameOver(), Common::WindowResult::Undefined);

    world.Seconds(46.0);  // past the interstitials' pacing
    struct Case {
        int Level;
        const char* Button;
        bool IsRestart;
        bool IsInterstitial;
    };
    const int from = Config().InterstitialLevel();
    // The first two cases differ in button and level, the last two only in level, so the last pair
    // ties the interstitial to the level and not to the restart button.
    for (const Case& c : {Case{from - 1, "ButtonHome", false, false}, Case{from, "ButtonRestart", true, true},
                          Case{from - 1, "ButtonRestart", true, false}}) {
        SCOPED_TRACE(c.Level);
        // The profile keeps the player's level as the count of a consumable. It is set to the
        // level in the model so that the two agree when the window decides about the interstitial.
        Inventory().UpdateConsumables({{Config().LevelConsumable()->Uid(), c.Level}});
        recorder->Clear();
        Open(std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Stage(), c.Level, 10, 100));
        world.Click(c.Button);
        EXPECT_FALSE(world.IsOpen(GameOver()));
        if (c.IsInterstitial) {
            // The window is already closed here, but its answer is held back until the card is
            // gone. Closing the card early is enough: an interstitial has no reward to lose.
            EXPECT_TRUE(recorder->All<Msg::GameOverMessage>().empty()) << "the game waits for the interstitial";
            CloseCard(false);
        }
        ASSERT_EQ(recorder->All<Msg::GameOverMessage>().size(), 1U);
        EXPECT_EQ(recorder->Last<Msg::GameOverMessage>()->IsRestart(), c.IsRestart);
    }
}

TEST_F(PanelWindowTest, TheEndOfAGameAndOfALevelSoundAsTheyOpenAndTheirButtonsClick) {
    std::vector<std::string> sounds;
    // The handler writes to sounds by reference, so sounds is declared first and outlives the
    // subscription. A message without a config is noted as "none", which makes the comparisons
    // fail instead of reading through null.
    Engine::Subscription listening = world.Bus().Receive<Msg::PlayAudioClipMessage>(
        [&](const Msg::PlayAudioClipMessage& message) { sounds.push_back(message.Config() ? message.Config()->Clip() : "none"); });
    Open(std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Stage(), 1, 10, 100));
    // The whole list is compared, so an extra sound, a repeated one or a wrong order fails as well
    // as a missing one.
    EXPECT_EQ(sounds, (std::vector<std::string>{"Sounds/GameOver"}));
    world.Click("ButtonHome");
    EXPECT_EQ(sounds, (std::vector<std::string>{"Sounds/GameOver", "Sounds/Click"}));

    sounds.clear();
    const std::string froze = Config().FrozeConsumable()->Uid();
    Open(std::make_shared<::UI::Model::LevelUpUIModel>(GamePlay::GameMode::Stage(), 1, 2, Common::ConsumablePair{froze, 1}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"Sounds/LevelComplete"}));
}

TEST_F(PanelWindowTest, LevelCompleteShowsItsRewardAndAWatchedVideoGivesItAgain) {
    const std::string froze = Config().FrozeConsumable()->Uid();
    // A known count makes the sum below exact: 3 held and a reward of 2 give 5 after the video.
    Inventory().UpdateConsumables({{froze, 3}});
    // Opening the window does not add the reward to the inventory. The count reaches 5 and not 7,
    // so the video accounts for the one addition of 2 seen here.
    Open(std::make_shared<::UI::Model::LevelUpUIModel>(GamePlay::GameMode::Stage(), 1, 2, Common::ConsumablePair{froze, 2}));
    EXPECT_EQ(Text("RewardCount"), "+2");
    // The sprite is matched by a part of its name, so the rest of the name may change without
    // breaking the test.
    EXPECT_NE(world.Get("RewardIcon").GetComponent<Engine::Image>()->GetSprite()->Name().find("Freeze"), std::string::npos);
    EXPECT_EQ(Text("TextLevel"), "2");
    EXPECT_EQ(world.Find("ButtonResume"), nullptr);
    world.Seconds(5.3);
    ASSERT_NE(world.Find("ButtonResume"), nullptr) << "the plain way on comes after five seconds";
    world.Screenshot("win_panel.png");

    world.Click("ButtonX2");
    CloseCard(true);
    EXPECT_EQ(Inventory().GetConsumableCount(froze), 5);
    EXPECT_FALSE(world.IsOpen(WinPanel()));
    // Leaving through the video must ask for the rating check once and let the game go on once; a
    // second continue would start the next step twice.
    ASSERT_EQ(recorder->All<Msg::CheckRateUsMessage>().size(), 1U);
    EXPECT_EQ(recorder->All<Msg::ContinueGameRecord>().size(), 1U);

    // The resume button (or the back key) goes on with nothing more.
    recorder->Clear();
    Open(std::make_shared<::UI::Model::LevelUpUIModel>(GamePlay::GameMode::Stage(), 2, 3, Common::ConsumablePair{froze, 1}));
    // The back key is pressed after the resume button's five seconds have passed. The count stays
    // at 5 although this model offers 1 more, since no video was watched.
    world.Seconds(5.3);
    world.PressBack();
    EXPECT_EQ(recorder->All<Msg::ContinueGameRecord>().size(), 1U);
    EXPECT_EQ(Inventory().GetConsumableCount(froze), 5);
}

TEST_F(PanelWindowTest, TheOfferRoundsTheScoreAndAsksOnceOrTwice) {
    const auto booster = Config().Remove3LineConsumable();
    // The score is rounded down, not to the nearest step: 1550 loses its 550 and 950 its 50. The
    // step is coarser for the score above a thousand.
    for (const auto& [score, shown] : {std::pair{1550, "1000"}, std::pair{950, "900"}}) {
        Open(std::make_shared<::UI::Model::UIOfferModel>(booster, score));
        EXPECT_NE(Text("TextDes").find(std::string("You scored ") + shown + " points."), std::string::npos) << score;
        world.Bus().Publish<Msg::UICloseWindowMessage>(Offer(), Common::WindowResult::Undefined);
    }
    Open(std::make_shared<::UI::Model::UIOfferModel>(booster, 600));
    world.Seconds(2.0);
    world.Screenshot("offer.png");
    world.Click("ButtonSkip");
    Open(std::make_shared<::UI::Model::UIOfferModel>(booster, 600));
    // Here the doubled offer answers on the click itself; no card has to be closed first, unlike
    // ButtonX2 on the level complete window.
    world.Click("ButtonX2");
    // The recorder was not cleared in this test, so a total of two also shows that the two windows
    // closed over the bus in the loop gave no answer.
    const auto answers = recorder->All<Msg::OfferResultMessage>();
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_TRUE(answers[0]->IsSkip());
    // A skipped offer still names its booster with a count of 1, so a receiver has to look at
    // IsSkip before it acts on the data.
    EXPECT_EQ(answers[0]->ConsumableData(), (Common::ConsumablePair{booster->Uid(), 1}));
    EXPECT_FALSE(answers[1]->IsSkip());
    EXPECT_EQ(answers[1]->ConsumableData(), (Common::ConsumablePair{booster->Uid(), 2}));
    EXPECT_FALSE(world.IsOpen(Offer()));
}

// The pause's hint resumes the game and shows the coach's drag as the
// tutorial's hand shows a move: from the piece to touch along the cells to
// let go on, a drag the game's session takes. The game is assisted from then
// on; the H key asks too, and the hand goes once the board changes.
TEST_F(PanelWindowTest, TheHintShowsTheCoachsDragWithTheHandAndMarksTheGameAssisted) {
    world.Bus().Publish<Msg::StartGameMessage>(true, GamePlay::GameMode::Endless());
    world.Seconds(0.5);
    auto* state = world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>();
    ASSERT_NE(state, nullptr);
    // The reference is kept across the pause and the hint, so the test relies on the resumed game
    // being this same session and not a new one.
    GamePlay::PlaySession& session = *state->Session();
    EXPECT_FALSE(session.IsAssisted());
    world.Click("ButtonPause");
    ASSERT_TRUE(world.IsOpen(PausePanel()));
    world.Seconds(PopIn);
    world.Click("ButtonHint");
    EXPECT_FALSE(world.IsOpen(PausePanel())) << "the hint is for the game, resumed";
    ASSERT_EQ(recorder->All<Msg::ShowHintMessage>().size(), 1U);
    // A copy, so the message of the later H key cannot change it. The cells are indexes into the
    // board, from the piece to touch to the cell where the finger lets go.
    const std::vector<int> cells = recorder->Last<Msg::ShowHintMessage>()->Cells();
    ASSERT_GE(cells.size(), 2U) << "a new game's board always has a drag worth making";
    EXPECT_TRUE(session.IsAssisted());
    const auto& board = session.GameField().Field();
    ASSERT_TRUE(board.GetField()[static_cast<std::size_t>(cells.front())]) << "the hand starts on a piece";

    auto* hand = world.World().FindObjectOfType<Tutorial::UITutorial>();
    ASSERT_NE(hand, nullptr);
    // Gives the hand time to appear and set off; the checks below want it in motion.
    world.Seconds(1.0);
    EXPECT_TRUE(hand->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(hand->IsHandShown());
    EXPECT_TRUE(hand->IsHandMoving());
    EXPECT_EQ(hand->Path().size(), cells.size()) << "one stop of the hand for every cell of the drag";
    EXPECT_FALSE(hand->IsBalloonShown());
    world.Screenshot("hint.png");

    // The drag the hand shows is one the session takes.
    Coach::Drag drag;
    // The first cell is the drag's root, so the loop adds from the second on. Cells 12, 13, 14
    // become root 12 with 13 and 14 added; starting at 0 would enter the root twice.
    drag.RootIndex = cells.front();
    for (std::size_t i = 1; i < cells.size(); ++i) {
        drag.Add(cells[i]);
    }
    // Plays the move straight into the session without touch input. Its capture is also the change
    // of the board that must send the hand away in the next second.
    EXPECT_TRUE(Coach::PlayDrag(session, board.Config(), drag).IsCaptured);
    world.Seconds(1.0);
    EXPECT_FALSE(hand->GetGameObject().IsActiveInHierarchy()) << "the drag made, the hand goes";

    // Press and release each get a frame of their own, so the game sees the key go down before it
    // comes up.
    world.Input().PushKeyDown(Engine::KeyCode::H);
    world.Frame();
    world.Input().PushKeyUp(Engine::KeyCode::H);
    world.Frame();
    // The first hint is still in the recorder, so two means the key added exactly one. This time
    // the game was not paused before asking.
    EXPECT_EQ(recorder->All<Msg::ShowHintMessage>().size(), 2U) << "the H key asks for a hint too";
}

TEST_F(PanelWindowTest, PauseSwitchesTheSoundAndEndsWithAResumeInTheRightOrder) {
    world.Bus().Publish<Msg::StartGameMessage>(true, GamePlay::GameMode::Endless());
    world.Seconds(0.5);
    world.Click("ButtonPause");
    ASSERT_TRUE(world.IsOpen(PausePanel()));
    world.Seconds(PopIn);

    // The switches are kept as the consumables "MusicOn" and "SoundOn".
    const auto isOn = [this](const char* uid) { return Inventory().GetConsumableCount(uid) != 0; };
    auto* music = world.Get("ButtonMusic").FindChild("Icon")->GetComponent<Engine::Image>();
    const auto musicFace = music->GetSprite();
    // The state before the click is the measure, not a fixed value, so the test holds whichever
    // way the switches start in a new profile.
    const bool wasMusicOn = isOn("MusicOn");
    Engine::LogCapture log;
    world.Click("ButtonMusic");
    EXPECT_EQ(isOn("MusicOn"), !wasMusicOn);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "MUSIC"));
    EXPECT_NE(music->GetSprite(), musicFace) << "its face changes at once";
    const bool wasSoundOn = isOn("SoundOn");
    world.Click("ButtonSound");
    EXPECT_EQ(isOn("SoundOn"), !wasSoundOn);
    // The sound switch must leave the music as the click before it did; a shared state would show
    // here.
    EXPECT_EQ(isOn("MusicOn"), !wasMusicOn);

    recorder->Clear();
    world.Click("ButtonRestart");
    // Two messages of the recorded types in all: the end of the pause, then the game over that
    // asks for a restart. Other traffic on the bus is not counted.
    ASSERT_EQ(recorder->Messages().size(), 2U);
    EXPECT_FALSE(recorder->All<Msg::PauseMessage>().front()->IsPause());
    EXPECT_EQ(recorder->IndexOfFirst<Msg::PauseMessage>(), 0U) << "the pause ends before the restart";
    EXPECT_TRUE(recorder->Last<Msg::GameOverMessage>()->IsRestart());
    ASSERT_NE(world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>(), nullptr);

    world.PressBack();
    ASSERT_TRUE(world.IsOpen(PausePanel())) << "the back key pauses";
    world.Seconds(PopIn);
    recorder->Clear();
    world.Click("ButtonHome");
    ASSERT_EQ(recorder->Messages().size(), 2U);
    // Home reverses the order of a restart: the game over goes out before the other message. Code
    // that handles both buttons alike would fail one of the two checks.
    EXPECT_EQ(recorder->IndexOfFirst<Msg::GameOverMessage>(), 0U) << "home leaves first";
    EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr);
    EXPECT_TRUE(world.IsOpen(MainMenu()));
}

TEST_F(PanelWindowTest, TheBackKeyOnTheMenuAsksBeforeQuitting) {
    world.PressBack();
    ASSERT_TRUE(world.IsOpen(Message()));
    EXPECT_EQ(Text("Header"), "Quit?");
    world.Seconds(PopIn);
    world.Screenshot("quit_question.png");
    // Button_1 declines and Button_0, clicked further down, confirms. The names follow the order
    // in which the window's buttons are given, counted from zero.
    world.Click("Button_1");
    EXPECT_FALSE(world.IsOpen(Message()));
    EXPECT_FALSE(world.App().IsQuitRequested()) << "play on";
    world.PressBack();
    // Pressed without waiting for the pop-in, so the question must answer the back key even while
    // it is still opening.
    world.PressBack();
    EXPECT_FALSE(world.IsOpen(Message())) << "the back key on the question closes it";
    EXPECT_FALSE(world.App().IsQuitRequested());
    world.PressBack();
    world.Seconds(PopIn);
    world.Click("Button_0");
    // Quitting is only a request that the app keeps, so the test can carry on in the same world.
    EXPECT_TRUE(world.App().IsQuitRequested());

    // A message with more buttons than the window holds shows what fits, and says so.
    Engine::LogCapture log;
    int clicked = -1;
    std::vector<::UI::Model::MessageWindowModel::ButtonData> buttons;
    for (int i = 0; i < 4; ++i) {
        // Each handler copies its own i, because the loop variable changes, but writes to the one
        // shared clicked. The starting value of -1 means no button has answered.
        buttons.emplace_back(std::array{"quit_yes", "quit_no", "rate_later", "offer_skip"}.at(i), [&clicked, i] { clicked = i; });
    }
    Open(std::make_shared<::UI::Model::MessageWindowModel>("quit_title", "quit_text", buttons));
    EXPECT_NE(world.Find("Button_2"), nullptr);
    // The count is exact: one warning for the whole message. The click on Button_2 must then
    // report 2, which shows that the buttons kept keep their places.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1U);
    world.Click("Button_2");
    EXPECT_EQ(clicked, 2);
    EXPECT_FALSE(world.IsOpen(Message()));
}

TEST_F(PanelWindowTest, RateUsLightsTheStarsUpToTheClickedOneAndCountsItsViews) {
    // A recorder of its own keeps the rating events out of the fixture's totals.
    MessageRecorder rated(world.Bus());
    rated.Record<Analytics::RateUsEvent>();
    const auto views = [this] { return Inventory().GetConsumableCount("RateUs"); };
    int handedBack = 0;
    // The same model serves all three openings of this test, and its callback counts how often the
    // window hands control back: once for each, 3 at the end.
    const auto model = std::make_shared<::UI::Model::RateUsUiModel>([&handedBack] { ++handedBack; });
    const int before = views();
    Open(model);
    EXPECT_EQ(views(), before + 1) << "an opening counts";
    world.Click("ButtonRate");
    EXPECT_TRUE(world.IsOpen(RateUs())) << "no star: the window asks for one";
    EXPECT_NE(world.Find("Notice"), nullptr);
    // Outlasts the notice. It is then called up a second time, because the next check needs one on
    // screen for the star to take away.
    world.Seconds(2.2);
    EXPECT_EQ(world.Find("Notice"), nullptr) << "the notice goes by itself";
    world.Click("ButtonRate");
    ASSERT_NE(world.Find("Notice"), nullptr);
    world.Click("Star_3");
    EXPECT_EQ(world.Find("Notice"), nullptr) << "a star chosen: the notice goes at once";
    world.Click("Star_1");
    auto* panel = world.World().FindObjectOfType<UI::RatePanel>();
    ASSERT_NE(panel, nullptr);
    // Going from the third star down to the first must put out the second and third. Object names
    // count stars from 1 and IsLit from 0, so Star_1 is IsLit(0).
    EXPECT_EQ(panel->StarCount(), 1);
    EXPECT_TRUE(panel->IsLit(0));
    world.Click("Star_4");
    world.Screenshot("rate_us.png");
    // The rating sent is the last star clicked, not the highest: after the fourth star and then
    // the first, the event must say 1.
    world.Click("Star_1");
    world.Click("ButtonRate");
    ASSERT_EQ(rated.All<Analytics::RateUsEvent>().size(), 1U);
    EXPECT_EQ(rated.Last<Analytics::RateUsEvent>()->Result(), 1);
    // One view for the opening and one more for the low rating, so this single visit raises the
    // count by 2.
    EXPECT_EQ(views(), before + 2) << "a rating below five counts once more";
    EXPECT_EQ(handedBack, 1);
    EXPECT_FALSE(world.IsOpen(RateUs()));

    // Five stars count only the opening; later (the back key) says 0.
    struct Case {
        const char* Star;
        int Result;
    };
    // A null star means the window is left with the back key. The events are not cleared between
    // turns, so each check reads the newest one.
    for (const Case& c : {Case{"Star_5", 5}, Case{nullptr, 0}}) {
        const int had = views();
        Engine::LogCapture log;
        Open(model);
        if (c.Star) {
            world.Click(c.Star);
            world.Click("ButtonRate");
        } else {
            world.PressBack();
        }
        EXPECT_EQ(rated.Last<Analytics::RateUsEvent>()->Result(), c.Result);
        EXPECT_EQ(log.Contains(Engine::LogLevel::Info, "Store page:"), c.Result == 5) << "only five stars open the store page";
        EXPECT_EQ(views(), had + 1);
        EXPECT_FALSE(world.IsOpen(RateUs()));
    }
    EXPECT_EQ(handedBack, 3);
}

// Three saved records in a folder of their own, as the recorder would list them.
class SavedRecords final : public Replay::IReplayService {
public:
    SavedRecords() {
        for (const char* name : {"2026-12-01_10-00-00.rec", "2026-12-02_11-30-00.rec", "2026-12-03_09-15-00.rec"}) {
            std::ofstream(folder.Path() / name) << "{}";
            files.push_back(folder.Path() / name);
        }
    }
    bool IsPlaying() const override { return false; }
    bool IsActive() const override { return true; }
    bool IsRecord() const override { return false; }
    void StartRecord() override {}
    void StopRecord() override {}
    // Notes the path and reports success, so the test can see which record the list asked for
    // without a replay starting.
    bool Play(const std::filesystem::path& fileName) override {
        played.push_back(fileName);
        return true;
    }
    std::uint64_t SessionSeed(std::uint64_t proposed) override { return proposed; }
    Engine::Event<>& PlaybackFinished() override { return finished; }
    // Leaves out files that are gone from the disk, so a deletion made by the list shows when it
    // is opened again. The files vector itself keeps its entries, and its indexes stay good after
    // a delete.
    std::vector<std::filesystem::path> GetSaves() const override {
        std::vector<std::filesystem::path> existing;
        for (const auto& file : files) {
            if (std::filesystem::exists(file)) {
                existing.push_back(file);
            }
        }
        return existing;
    }
    std::vector<Replay::KeptGame> GetRecentGames() const override { return recent; }
    bool HasKeptGames() const override { return !recent.empty(); }

    // Must stay above recent, whose default value builds its paths from this folder; members are
    // initialised in the order they are declared.
    TempFolder folder;
    std::vector<std::filesystem::path> files;
    // The player's last games, newest first, then a daily challenge's best.
    std::vector<Replay::KeptGame> recent = {{folder.Path() / "last-000002.replay", 1234, 185.0, ""},
                                            {folder.Path() / "last-000001.replay", 56, 61.5, ""},
                                            {folder.Path() / "daily_2027-01-04.replay", 520, 122.0, "2027-01-04"}};
    std::vector<std::filesystem::path> played;
    Engine::Event<> finished;
};

TEST_F(PanelWindowTest, TheReplayListShowsEachRecordDeletesOneAndPlaysAnother) {
    SavedRecords records;
    world.Windows().AddWindow(std::make_shared<UI::UIReplayController>(world.Root().UIAggregator(), records));
    Open(std::make_shared<::UI::Model::UIReplayModel>());
    auto* list = world.World().FindObjectOfType<UI::UIReplayView>();
    ASSERT_NE(list, nullptr);
    // Three saved files and three kept games.
    EXPECT_EQ(list->RowCount(), 6U);
    world.Screenshot("replay_list.png");
    // The rows are collected before anything is deleted, so rows[2] still means the third record
    // after the second has gone. rows[1] is not used again after its delete.
    std::vector<Engine::GameObject*> rows;
    Engine::GameObject& container = world.Get("Rows");
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        rows.push_back(&container.Child(i));
    }
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[1]->GetComponent<UI::RecordView>()->Text(), "2026-12-02_11-30-00.rec");
    // After the records the daily bests with their day, then the last games by score and length, the newest last.
    EXPECT_EQ(rows[3]->GetComponent<UI::RecordView>()->Text(), "2027-01-04   520   (2:02)");
    EXPECT_EQ(rows[4]->GetComponent<UI::RecordView>()->Text(), "56   (1:01)");
    EXPECT_EQ(rows[5]->GetComponent<UI::RecordView>()->Text(), "1234   (3:05)");

    // Every row has a child of this name, so the click goes to the screen position of the one in
    // the wanted row instead of searching by name.
    world.Click(world.ScreenCentre(*rows[1]->FindChild("Delete")));
    EXPECT_EQ(list->RowCount(), 5U);
    EXPECT_FALSE(std::filesystem::exists(records.files[1]));
    EXPECT_TRUE(std::filesystem::exists(records.files[0]));

    // The position is worked out after the delete, since the rows below the removed one may have
    // moved.
    world.Click(world.ScreenCentre(*rows[2]->FindChild("Select")));
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::Replay()));
    ASSERT_EQ(records.played.size(), 1U);
    EXPECT_EQ(records.played.front(), records.files[2]);

    // Reopened, the list shows what is left; its close button (the back key) closes it.
    Open(std::make_shared<::UI::Model::UIReplayModel>());
    // The view is looked up afresh, because the earlier pointer belongs to the window that was
    // closed.
    EXPECT_EQ(world.World().FindObjectOfType<UI::UIReplayView>()->RowCount(), 5U);
    world.PressBack();
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::Replay()));
}

// Built but not registered by the game: registered here to be opened.
TEST_F(PanelWindowTest, ThePolicyKeepsItsAcceptanceAndTheTournamentWaitsBeforeGoingOn) {
    world.Windows().AddWindow(std::make_shared<UI::UIPolicyController>(world.Root().UIAggregator(), world.Preferences()));
    world.Windows().AddWindow(std::make_shared<UI::UITournamentController>(world.Root().UIAggregator()));
    MessageRecorder closed(world.Bus());
    closed.Record<Msg::UIClosedWindowMessage>();
    // Starts listening before the window opens, since the line about the license text is written
    // on opening.
    Engine::LogCapture log;
    Open(std::make_shared<Common::BaseWindowModel>(Policy()));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "License text missing: False"));
    EXPECT_EQ(Text("Header"), "LICENSE");
    EXPECT_NE(Text("Content").find("By playing you accept"), std::string::npos);
    world.ExpectInSafeArea({"Panel", "Content", "Accept", "Decline"}, "policy");
    world.Screenshot("policy.png");
    // Declining asks the app to quit and stores no acceptance. The window stays up in this world,
    // which lets the test click Accept next.
    world.Click("Decline");
    EXPECT_TRUE(world.App().IsQuitRequested());
    EXPECT_EQ(world.Preferences().GetInt("LICENSE"), 0);
    world.Click("Accept");
    EXPECT_EQ(world.Preferences().GetInt("LICENSE"), 1);
    ASSERT_NE(closed.Last<Msg::UIClosedWindowMessage>(), nullptr);
    // Accepting closes the window with Back, so that result alone does not tell a listener that
    // the player agreed; the stored preference does.
    EXPECT_EQ(closed.Last<Msg::UIClosedWindowMessage>()->Result(), Common::WindowResult::Back);

    Open(std::make_shared<Common::BaseWindowModel>(Tournament()));
    world.Click("Next");
    EXPECT_TRUE(world.IsOpen(Tournament())) << "next waits until continuing is allowed";
    // Permission comes after the given second, not with the call, so the test waits slightly
    // longer before it clicks again.
    world.World().FindObjectOfType<UI::UITournamentView>()->AllowContinueAfter(1.0);
    world.Seconds(1.1);
    world.Click("Next");
    EXPECT_FALSE(world.IsOpen(Tournament()));
}

// Without a video to show (no advertising, or advertising that cannot
// display), a button that asked for one says so, and the continue offer
// stays up with its other way: left alone, it lets the game end.
TEST(NoVideoTest, AButtonThatAskedForAVideoSaysThereIsNoneAndTheOfferKeepsItsOtherWay) {
    for (const Ads::AdsNetworkChoice choice : {Ads::AdsNetworkChoice::None, Ads::AdsNetworkChoice::Fail}) {
        const bool isFailing = choice == Ads::AdsNetworkChoice::Fail;
        SCOPED_TRACE(isFailing ? "failing advertising" : "no advertising");
        // A new world for each turn, since the kind of advertising is chosen at Boot. The fixture
        // is not used because its SetUp boots without a choice.
        GameWindowsWorld world{750, 1334};
        ASSERT_TRUE(world.IsStarted());
        world.Boot(choice);
        MessageRecorder recorder(world.Bus());
        recorder.Record<Msg::AdsSkipMessage>();
        world.Bus().Publish<Msg::StartGameMessage>(true, GamePlay::GameMode::Stage());
        world.Seconds(0.5);
        const std::string freeze = world.Root().GamePlayConfig().FrozeConsumable()->Uid();
        // With none left, using the booster has to ask for a video instead of spending one.
        world.Root().UserProfile().Inventory().Inventory().UpdateConsumables({{freeze, 0}});

        // The "+" of a booster, and an empty booster's use: each asks for a video.
        for (const bool isUse : {false, true}) {
            if (isUse) {
                world.Bus().Publish<Msg::UseBoosterRecord>(freeze, 1);
            } else {
                world.Bus().Publish<Msg::AddBoosterMessage>(freeze);
            }
            world.Seconds(0.4);
            ASSERT_TRUE(world.IsOpen(Message())) << (isUse ? "use" : "+");
            EXPECT_EQ(world.Get("Header").GetComponent<Engine::Label>()->Text(), "No video right now");
            if (!isUse) {
                world.Screenshot(isFailing ? "no_video_failing.png" : "no_video_none.png");
            }
            world.Click("Button_0");
            world.Seconds(0.4);
            EXPECT_FALSE(world.IsOpen(Message()));
        }
        // Neither request may give a booster or take one below zero when no video was shown.
        EXPECT_EQ(world.Root().UserProfile().Inventory().Inventory().GetConsumableCount(freeze), 0);

        // The continue offer: with failing advertising its CONTINUE can be pressed, and finds no video.
        world.Bus().Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::UIAdsModel>(GamePlay::GameMode::Stage()));
        world.Seconds(0.4);
        ASSERT_TRUE(world.IsOpen(AdsPanel()));
        if (isFailing) {
            world.Click("ButtonContinue");
            world.Seconds(0.4);
            EXPECT_TRUE(world.IsOpen(AdsPanel())) << "the offer stays";
            EXPECT_TRUE(world.IsOpen(Message())) << "the player is told why nothing came";
            EXPECT_TRUE(recorder.All<Msg::AdsSkipMessage>().empty()) << "the game is not ended behind the player's back";
            world.Screenshot("no_video_continue.png");
            // Closes the notice, so the offer is left alone again for the wait that follows.
            world.Click("Button_0");
        }
        // The offer has been up for at least 0.4 seconds, so ten more take it past its end in both
        // turns. The press that found no video must not have used up the offer's one answer.
        world.Seconds(10.0);
        ASSERT_EQ(recorder.All<Msg::AdsSkipMessage>().size(), 1U);
        EXPECT_EQ(recorder.Last<Msg::AdsSkipMessage>()->UserChoose(), Msg::UserChoose::Undefined) << "left alone, the game ends";
    }
}

}  // namespace
}  // namespace Tessera::Tests
