/*
 * Plays recorded games in the theatre of a booted, headless game and checks what a player would
 * see and touch. A recording is opened through the replay manager or, for one test, by a bus
 * message; frames are then stepped by hand, and the theatre is taken from the state machine. Input
 * goes in as clicks, scrubs and keys, and the results are read from the film, its game session,
 * the board's views and the window's named objects. Nothing moves between calls, so a check made
 * too few frames after an input would read the state before it.
 */
#include "game/flow/TheatreFSMObject.h"

#include "common/inventory/IInventory.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/BoardHash.h"
#include "game/model/GameField.h"
#include "game/profile/IUserProfile.h"
#include "game/profile/SaveProgress.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/GameReview.h"
#include "game/replay/IReplayService.h"
#include "game/replay/OpenTheatreMessage.h"
#include "game/replay/ReplayTheatre.h"
#include "game/tutorial/UITutorial.h"
#include "game/ui/WindowTypes.h"
#include "game/view/FieldAreaView.h"
#include "game/view/GameView.h"
#include "game/view/IFieldAreaView.h"
#include "tests/game/flow/BotSupport.h"
#include "tests/game/ui/GameWindowsWorld.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace Tessera::Tests {
namespace {

// The name goes without its extension: "endless-boosters" becomes endless-boosters.rec in the
// corpus folder, whose path comes from a macro that has to be defined for the build.
std::filesystem::path CorpusFile(const char* name) {
    return std::filesystem::path(TESSERA_REPLAY_CORPUS) / (std::string(name) + ".rec");
}

// Every piece of the grid has its view on its cell, and no cell without a piece has one.
void ExpectBoardShowsGrid(FSM::TheatreFSMObject& theatre) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // with its own checks.
    ASSERT_TRUE(theatre.IsBoardShown());
    // The grid is read from the film's session and the cells from the view, so a view that missed
    // a change of the model shows up here.
    const auto& field = theatre.Theatre()->Game().Session().GameField().Field();
    View::IFieldAreaView* area = theatre.GameView()->FieldAreaView();
    ASSERT_NE(area, nullptr);
    for (int index = 0; index < field.Config().Dimensions(); ++index) {
        // Comparing the two answers catches both faults at once: a piece without a view, and a
        // view left behind on a cell that is now empty.
        EXPECT_EQ(area->GetCell(index) != nullptr, !field.IsEmpty(index)) << "cell " << index;
    }
}

// The game booted on a phone's screen with a recorded game opened in the theatre, as --replay FILE opens it.
class TheatreTest : public ::testing::Test {
protected:
    // When the ASSERT fails here, gtest skips the test's body, so the tests below can use the
    // world without asking again whether it started.
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted());
        world.Boot();
        world.Frames(2);
    }

    // Uses EXPECT because ASSERT returns without a value and can't stand in a function that
    // returns one. The result is null when the game is in another state, so each caller asserts it
    // before use. The 0.3 s, 18 frames at 1/60 s, give the game time to change state.
    FSM::TheatreFSMObject* Open(const char* name) {
        EXPECT_TRUE(world.Root().ReplayManager().Play(CorpusFile(name)));
        world.Seconds(0.3);
        return world.Root().Fsm().CurrentStateAs<FSM::TheatreFSMObject>();
    }
    // The member hides the free function of the same name within the fixture's tests, so the call
    // has to be qualified; without Tests:: it would call itself for ever.
    static void ExpectBoardShowsGrid(FSM::TheatreFSMObject& theatre) { Tests::ExpectBoardShowsGrid(theatre); }
    // A press and a release at that fraction along the scrub bar.
    void Scrub(float fraction) {
        // The box is read anew for each scrub. On a bar from 100 to 300 pixels a fraction of 0.25
        // presses at 150, halfway up the bar's height.
        const PixelBox bar = world.Box(world.Get("Scrub"));
        const Engine::Vector2 at{bar.Left + (bar.Right - bar.Left) * fraction, (bar.Bottom + bar.Top) / 2.0F};
        world.Click(at);
    }

    // Declared before the world, so it is made first and destroyed last, and is there while the
    // world starts and shuts down.
    Engine::LogCapture log;
    GameWindowsWorld world{450, 800};
};

TEST_F(TheatreTest, AReplayFilePlaysInTheTheatreAndEveryControlMovesTheFilm) {
    FSM::TheatreFSMObject* theatre = Open("endless-boosters");
    ASSERT_NE(theatre, nullptr);
    ASSERT_NE(theatre->Theatre(), nullptr);
    EXPECT_TRUE(world.IsOpen(UI::WindowTypes::Theatre()));
    Replay::ReplayTheatre& film = *theatre->Theatre();
    // The length of the whole film in steps, against which the scrub's fractions are measured
    // below.
    const std::int64_t steps = film.Recording().Steps;
    EXPECT_FALSE(film.IsPaused()) << "it opens playing";
    world.Seconds(1.0);
    EXPECT_GT(film.Step(), 0);

    world.Click("ButtonSpeed3");
    EXPECT_EQ(film.Speed(), 8);
    const std::int64_t before = film.Step();
    world.Seconds(1.0);
    // At speed 8 one second is 8 game seconds, or 400 steps of 0.02 s. Asking for 350 leaves one
    // game second of slack for the frames around the click.
    EXPECT_GE(film.Step() - before, 7 * 50) << "eight game seconds a second, in steps of 0.02 s";

    // Paused, the film stays where a scrub puts it. Still running at speed 8, it would go on by
    // about 120 steps in the 0.3 s waited after each one.
    world.Click("ButtonPlay");
    EXPECT_TRUE(theatre->Theatre()->IsPaused());

    // Moves of the film rebuild the board from the grid, forward and back.
    for (const float fraction : {0.75F, 0.25F}) {
        Scrub(fraction);
        world.Seconds(0.3);
        // The casts keep the division from being a whole-number one, which would give 0 anywhere
        // before the end. In a film of 1000 steps the scrub to 0.25 has to land between steps 230
        // and 270.
        EXPECT_NEAR(static_cast<double>(theatre->Theatre()->Step()) / static_cast<double>(steps), fraction, 0.02);
        ExpectBoardShowsGrid(*theatre);
    }
    // The count is unsigned, so a quarter of the way in the recording must have at least one
    // action behind it, or done - 1 below would wrap round.
    const std::size_t done = theatre->Theatre()->ActionsDone();
    world.Click("ButtonStepForward");
    world.Seconds(0.3);
    EXPECT_EQ(theatre->Theatre()->ActionsDone(), done + 1);
    // Two steps back from done + 1 pass the moment the scrub chose, so the second has to undo an
    // action that the film reached by scrubbing, not by the forward button.
    world.Click("ButtonStepBack");
    world.Click("ButtonStepBack");
    world.Seconds(0.3);
    EXPECT_EQ(theatre->Theatre()->ActionsDone(), done - 1);
    ExpectBoardShowsGrid(*theatre);

    world.PressBack();
    world.Seconds(0.3);
    EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr) << "the back key leaves the theatre";
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::Theatre()));
}

// On a small phone and a large one: the review's button, then its list of the
// three costliest drops; one chosen, the film stands just before it and the
// hand goes along the better drag, everything inside the safe area and clear
// of the scrub bar and the film's buttons.
TEST(TheatreReview, TheCostliestDropsAreListedAndOneChosenShowsTheBetterDragJustBeforeIt) {
    Engine::LogCapture log;
    const struct { int Width, Height; } screens[] = {{450, 800}, {1080, 1920}};
    // The screen's size is fixed when the world is made, so each pass boots a game of its own;
    // that is why this is a plain TEST and not one of the fixture's.
    for (const auto& screen : screens) {
        // Marks the failures of this pass and names its picture, so the second screen doesn't
        // write over the first one's.
        const std::string size = std::to_string(screen.Width) + "x" + std::to_string(screen.Height);
        SCOPED_TRACE(size);
        GameWindowsWorld world{screen.Width, screen.Height};
        ASSERT_TRUE(world.IsStarted());
        world.Boot();
        world.Frames(2);
        ASSERT_TRUE(world.Root().ReplayManager().Play(CorpusFile("endless-boosters")));
        world.Seconds(0.3);
        auto* theatre = world.Root().Fsm().CurrentStateAs<FSM::TheatreFSMObject>();
        ASSERT_NE(theatre, nullptr);
        world.ExpectInSafeArea({"ButtonReview"}, "the review's button");
        world.Click("ButtonReview");
        ASSERT_NE(theatre->Reviewed(), nullptr);
        EXPECT_EQ(world.Find("ButtonReview"), nullptr) << "asked for once";
        EXPECT_NE(world.Find("TextReviewing"), nullptr) << "the review says how far it is";
        // Spread over the scene's steps: the film goes on meanwhile.
        EXPECT_FALSE(theatre->Reviewed()->IsDone());
        // Stops as soon as the review is done. The limit of 60 game seconds turns a review that
        // never ends into a failed assertion below instead of a hanging test.
        for (int second = 0; second < 60 && !theatre->Reviewed()->IsDone(); ++second) {
            world.Seconds(1.0);
        }
        ASSERT_TRUE(theatre->Reviewed()->IsDone());
        world.Frames(2);
        const auto& costliest = theatre->Reviewed()->Costliest();
        // Has to be an ASSERT, because costliest[1] is read below and the three drop buttons are
        // looked up by name.
        ASSERT_EQ(costliest.size(), Replay::GameReview::Named);

        // The buttons count from 0, so this is the second of the list and belongs to costliest[1].
        world.Click("ButtonDrop1");
        world.Seconds(0.5);
        Replay::ReplayTheatre& film = *theatre->Theatre();
        EXPECT_TRUE(film.IsPaused());
        // If the drop's CaptureAction is 12, the film must stand with exactly 12 actions done, the
        // block not yet taken up by the recorded player.
        EXPECT_EQ(film.ActionsDone(), costliest[1].CaptureAction) << "just before the drop";
        ExpectBoardShowsGrid(*theatre);
        // The pointer is used again after the next step forward, so the hand must only be hidden
        // by then, not destroyed.
        const auto* hand = world.World().FindObjectOfType<Tutorial::UITutorial>(true);
        ASSERT_NE(hand, nullptr);
        EXPECT_TRUE(hand->IsHandShown()) << "the better drag is shown by the hand";
        ASSERT_NE(world.Find("TextPlayed"), nullptr) << "the played drag is named";

        const std::initializer_list<const char*> shown = {"ReviewPanel", "ButtonDrop0", "ButtonDrop1", "ButtonDrop2", "TextPlayed"};
        world.ExpectInSafeArea(shown, "the review");
        world.ExpectTextsWhole("the review");
        for (const char* part : shown) {
            const PixelBox box = world.Box(world.Get(part));
            for (const char* other :
                 {"Scrub", "ButtonStepBack", "ButtonPlay", "ButtonSpeed3", "ButtonClose", "ButtonPlayOn", "ScorePanel"}) {
                const PixelBox taken = world.Box(world.Get(other));
                // Two boxes are apart when one lies wholly left, right, below or above the other.
                // Shared edges count as apart: a part that ends at 200 may meet a control that
                // starts at 200. Unlike in the layout test there is no pixel of tolerance.
                const bool isApart =
                    box.Right <= taken.Left || taken.Right <= box.Left || box.Top <= taken.Bottom || taken.Top <= box.Bottom;
                EXPECT_TRUE(isApart) << part << " over " << other;
            }
        }
        world.Screenshot("theatre_review_" + size + ".png");

        // Any move of the film lets go of the chosen drop and its hand.
        world.Click("ButtonStepForward");
        world.Seconds(0.3);
        EXPECT_FALSE(hand->IsHandShown());
        EXPECT_EQ(world.Find("TextPlayed"), nullptr);
    }
}

TEST_F(TheatreTest, TheRKeyAsksForTheReviewAsItsButtonDoes) {
    FSM::TheatreFSMObject* theatre = Open("endless-continue");
    ASSERT_NE(theatre, nullptr);
    EXPECT_EQ(theatre->Reviewed(), nullptr);
    // The key is held over two frames before it is released, as pushed input reaches the game only
    // when a frame is stepped.
    world.Input().PushKeyDown(Engine::KeyCode::R);
    world.Frames(2);
    world.Input().PushKeyUp(Engine::KeyCode::R);
    world.Frames(1);
    ASSERT_NE(theatre->Reviewed(), nullptr);
    EXPECT_EQ(world.Find("ButtonReview"), nullptr);
}

TEST_F(TheatreTest, TouchesOnTheFilmsBoardLeaveTheRecordedGameAlone) {
    FSM::TheatreFSMObject* theatre = Open("endless-boosters");
    ASSERT_NE(theatre, nullptr);
    // Stops the film first, so that only the step button moves it and the moment found by the loop
    // stays.
    world.Click("ButtonPlay");
    // To a moment the recorded player holds a block.
    const auto session = [&]() -> GamePlay::PlaySession& { return theatre->Theatre()->Game().Session(); };
    // Goes on action by action until a block is held, for 40 actions at most; the ASSERT after it
    // catches a recording in which none was found.
    for (int i = 0; i < 40 && !session().Drag().IsHolding(); ++i) {
        world.Click("ButtonStepForward");
    }
    world.Seconds(0.3);
    ASSERT_TRUE(session().Drag().IsHolding());
    const int root = session().Drag().IndexRootCell();
    const auto& grid = session().GameField().Field().Config();
    const auto at = grid.GetIndices(root);
    // Taps the very cell of the held block, where a touch that reached the session would do the
    // most. GetPos takes the row before the column, hence Y before X.
    world.Click(world.ToScreen(theatre->GameView()->FieldAreaView()->GetPos(at.Y, at.X)));
    world.Seconds(0.3);
    EXPECT_TRUE(session().Drag().IsHolding()) << "the tap let go of the recorded block";
    // Played on to its end, the film is still the recorded game.
    world.Click("ButtonSpeed3");
    world.Click("ButtonPlay");
    // At speed 8 a film of 120 s takes 15 s, and the extra second covers the rounding to whole
    // frames. The time is that of the whole film, though it starts part of the way in.
    world.Seconds(theatre->Theatre()->DurationSeconds() / 8.0 + 1.0);
    ASSERT_TRUE(theatre->Theatre()->IsAtEnd());
    // The recording keeps the hash of its final board, so a tap that had changed the game would
    // show here as another board.
    EXPECT_EQ(theatre->Theatre()->Game().BoardHash(), theatre->Theatre()->Recording().BoardHash);
}

TEST_F(TheatreTest, PlayingOnIsAPracticeGameThatTouchesNothingOfThePlayers) {
    const auto& config = world.Root().GamePlayConfig();
    auto& inventory = world.Root().UserProfile().Inventory().Inventory();
    // Counts and kept games are read before the theatre opens, so the checks at the end cover both
    // the watching and the practice.
    const int score = inventory.GetConsumableCount(config.ScoreConsumable()->Uid());
    const int freezes = inventory.GetConsumableCount(config.FrozeConsumable()->Uid());
    const auto kept = world.Root().ReplayManager().GetRecentGames();

    FSM::TheatreFSMObject* theatre = Open("endless-continue");
    ASSERT_NE(theatre, nullptr);
    Scrub(0.5F);
    world.Seconds(0.3);
    // Kept as a number, since the board itself is about to be played on.
    const std::uint64_t moment = Model::Field::BoardHash(theatre->Theatre()->Game().Session().GameField().Field());
    world.Click("ButtonPlayOn");
    world.Seconds(0.3);
    ASSERT_TRUE(theatre->IsPractice());
    // Fetched only after the button was pressed and the practice confirmed, so the checks below
    // read the game now in play.
    auto& session = theatre->Theatre()->Game().Session();
    EXPECT_EQ(Model::Field::BoardHash(session.GameField().Field()), moment) << "the practice starts at the moment shown";
    EXPECT_EQ(world.Find("ButtonPlayOn"), nullptr) << "only the score and the close button are left";
    EXPECT_NE(world.Find("TextPractice"), nullptr);
    ExpectBoardShowsGrid(*theatre);

    // The finger plays the practice game, and its time runs.
    const double started = session.GameTime();
    // The bot looks for its move on the board as it stands. It may find none, so the result is
    // asserted before it is used.
    const auto move = MergeBot::Find(session.GameField().Field());
    ASSERT_TRUE(move);
    // Taken just before the move, so that the difference checked after it can't come from anything
    // earlier.
    const std::uint64_t beforeMove = Model::Field::BoardHash(session.GameField().Field());
    MergeBot::Play(world, *theatre->GameView(), *move);
    EXPECT_NE(Model::Field::BoardHash(session.GameField().Field()), beforeMove);
    EXPECT_GT(session.GameTime(), started);

    world.PressBack();
    world.Seconds(0.5);
    EXPECT_EQ(inventory.GetConsumableCount(config.ScoreConsumable()->Uid()), score);
    EXPECT_EQ(inventory.GetConsumableCount(config.FrozeConsumable()->Uid()), freezes);
    EXPECT_FALSE(world.Root().SaveProgress().IsExistProgress(GamePlay::GameMode::Endless())) << "no saved game of the practice";
    EXPECT_EQ(world.Root().ReplayManager().GetRecentGames(), kept) << "no practice among the player's last games";
}

TEST_F(TheatreTest, ARecordingTheRulesCannotSetUpGoesBackToTheMenuWithALine) {
    // Loaded for the grid alone, which decoding a recording needs.
    const auto rules = GamePlay::PlayRules::Load(Engine::Resources(AssetsFolder()));
    // A file that cannot be decoded makes value() throw, which gtest reports as a failure of this
    // test.
    auto recording =
        Replay::ActionReplayFile::Decode(Engine::AtomicFile::Read(CorpusFile("stage-levels")).value_or(""), *rules.Grid).Content.value();
    // The only thing spoiled in an otherwise whole recording, so the refusal can have no other
    // cause.
    recording.Mode = nullptr;
    // Sent by message and not through Play, because the changed recording exists only in memory
    // and Play takes a file's path.
    world.Bus().Publish<Replay::OpenTheatreMessage>(recording);
    world.Seconds(0.3);
    // Shows that the theatre was really tried: the menu alone would also be there if the message
    // had been ignored.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The replay cannot be shown: the recording names no game mode"));
    EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr);
}

// The controls at every window shape: inside the safe area, clear of the
// board, the banner's strip and each other; a picture of each for a person to look at.
struct TheatreShape {
    int Width;
    int Height;
    bool IsNotched;
    // Ends the test's name and names its picture, so it has to be unique among the shapes and hold
    // only letters, digits and underscores, as gtest demands.
    const char* Name;
};

// Holds no world, as each test makes one from its own shape.
class TheatreLayoutTest : public ::testing::TestWithParam<TheatreShape> {};

TEST_P(TheatreLayoutTest, EveryControlIsInsideTheSafeAreaAndClearOfTheBoard) {
    const TheatreShape shape = GetParam();
    GameWindowsWorld world(shape.Width, shape.Height, shape.IsNotched);
    ASSERT_TRUE(world.IsStarted());
    world.Boot();
    world.Frames(2);
    ASSERT_TRUE(world.Root().ReplayManager().Play(CorpusFile("endless-boosters")));
    world.Seconds(2.0);
    auto* theatre = world.Root().Fsm().CurrentStateAs<FSM::TheatreFSMObject>();
    ASSERT_NE(theatre, nullptr);
    const std::vector<const char*> controls = {"ButtonClose",    "ScorePanel",   "ButtonPlayOn",      "Scrub",
                                               "ButtonStepBack", "ButtonPlay",   "ButtonStepForward", "ButtonSpeed0",
                                               "ButtonSpeed1",   "ButtonSpeed2", "ButtonSpeed3"};
    const Engine::Rect safe = world.GetScreen().SafeArea();
    // Filled in the order of controls, so boxes[i] belongs to controls[i]; the messages below rely
    // on it.
    std::vector<PixelBox> boxes;
    for (const char* name : controls) {
        const PixelBox box = world.Box(world.Get(name));
        GameWindowsWorld::ExpectInside(box, safe, name);
        boxes.push_back(box);
    }
    // The board, from its top row's top edge to its bottom row's bottom edge.
    auto* area = dynamic_cast<View::FieldAreaView*>(theatre->GameView()->FieldAreaView());
    ASSERT_NE(area, nullptr);
    const auto& grid = theatre->Theatre()->Game().Session().GameField().Field().Config();
    // GetPos gives the middle of a cell, so half a row is added to reach the board's edge. With
    // rows 1 unit apart and 80 pixels to the unit it is 40 pixels.
    const float half = area->SpaceY() * world.PixelsPerUnit() / 2.0F;
    // Takes the higher of the first and last row, and the lower for the bottom, so the test
    // doesn't depend on which end the rows are counted from.
    const float top = std::max(world.ToScreen(area->GetPos(0, 0)).Y, world.ToScreen(area->GetPos(grid.CountRows() - 1, 0)).Y) + half;
    const float bottom = std::min(world.ToScreen(area->GetPos(0, 0)).Y, world.ToScreen(area->GetPos(grid.CountRows() - 1, 0)).Y) - half;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Only the height counts: a control beside the board at the same height fails too. One
        // pixel is allowed for rounding, so with the top edge at 600 a control may start at 599
        // but not at 598.
        const bool isClear = boxes[i].Bottom >= top - 1.0F || boxes[i].Top <= bottom + 1.0F;
        EXPECT_TRUE(isClear) << controls[i] << " covers the board";
        // Starting after i compares each pair once, 55 pairs for the 11 controls.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const bool isApart = boxes[i].Right <= boxes[j].Left + 1.0F || boxes[j].Right <= boxes[i].Left + 1.0F ||
                                 boxes[i].Top <= boxes[j].Bottom + 1.0F || boxes[j].Top <= boxes[i].Bottom + 1.0F;
            EXPECT_TRUE(isApart) << controls[i] << " overlaps " << controls[j];
        }
    }
    // The review's button has no room beside the board: it stands over its
    // top two rows, which the lines reach last, clear of every control.
    const PixelBox review = world.Box(world.Get("ButtonReview"));
    GameWindowsWorld::ExpectInside(review, safe, "ButtonReview");
    // Twice half is one row, and twice that is two. With half at 40 and the top edge at 600, the
    // button may reach down to 439.
    EXPECT_GE(review.Bottom, top - 2.0F * half * 2.0F - 1.0F) << "the review covers more than the board's top two rows";
    // Checked apart from the others because in the list of controls it would fail the test of
    // being clear of the board.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const bool isApart = review.Right <= boxes[i].Left + 1.0F || boxes[i].Right <= review.Left + 1.0F ||
                             review.Top <= boxes[i].Bottom + 1.0F || boxes[i].Top <= review.Bottom + 1.0F;
        EXPECT_TRUE(isApart) << "ButtonReview overlaps " << controls[i];
    }
    world.Screenshot(std::string("theatre_") + shape.Name + ".png");
}

// Runs the layout test once for each shape. A new shape is added here, and its Name ends the
// test's name, as in EveryControlIsInsideTheSafeAreaAndClearOfTheBoard/notched.
INSTANTIATE_TEST_SUITE_P(Shapes, TheatreLayoutTest,
                         ::testing::Values(TheatreShape{450, 800, false, "450x800"}, TheatreShape{1080, 1920, false, "1080x1920"},
                                           TheatreShape{1080, 2400, true, "notched"}, TheatreShape{1280, 720, false, "landscape"}),
                         [](const ::testing::TestParamInfo<TheatreShape>& shown) { return std::string(shown.param.Name); });

}  // namespace
}  // namespace Tessera::Tests
