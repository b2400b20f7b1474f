#include "game/gameplay/StatisticsCounter.h"

#include "game/profile/PlayerStatistics.h"
#include "tests/game/gameplay/PlaySessionFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tessera::Tests {

namespace {

using GamePlay::PlayAction;
using Model::Field::BoardPoint;
using Profile::GameKind;

constexpr const char* Mode = "Endless";

// Every board keeps a pair it never plays (two 9s): a board with no move
// left would get its next line at once.
//
// Dropping the 4 on its neighbour makes a 5, and the 5 above falls on it.
const std::vector<std::string> Cascade = {
    ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . 5 . . .", ". . 4 4 9 9",
};
// Two drops, each of one merge.
const std::vector<std::string> TwoDrops = {
    ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "2 2 4 4 9 9",
};
// One drop of one merge, and after a continue (which takes the three bottom rows) another.
const std::vector<std::string> OneNowOneLater = {
    ". . . . . .", ". . . . 9 9", ". . 4 4 b c", ". . 5 6 d e", ". . 6 5 f g", "2 2 7 8 h i",
};

class StatisticsCounterFixture : public PlaySessionFixture {
protected:
    StatisticsCounterFixture() : PlaySessionFixture(6, 6) {}

    void Count(bool isRelaxed, bool isResumed) {
        counter.emplace(*session, tutorial, profile.Statistics(), Mode, isRelaxed, isResumed,
                        [this] { return PlaySessionFixture::Count(config->ScoreConsumable()->Uid()); });
    }
    // Drags the piece at (x, 5) one cell to the left, onto its neighbour.
    void DropLeft(int x) {
        const BoardPoint from{static_cast<float>(x), 5.0F};
        const BoardPoint to{static_cast<float>(x - 1), 5.0F};
        ASSERT_TRUE(session->Apply(PlayAction::Capture(grid.GetIndex(x, 5), from, from)));
        session->Apply(PlayAction::MoveTo(to));
        session->Apply(PlayAction::Drop(to));
        Run(1.0);
    }
    // Fills the first column to the top with pieces that merge with nothing, and lets the next line overflow it.
    void Lose() {
        Model::Field::IField& field = session->GameField().Field();
        for (int y = 0; y < grid.CountRows(); ++y) {
            if (field.IsEmpty(grid.GetIndex(0, y))) {
                GamePlay::MovingData placed;
                field.Spawn(placed, {{std::make_shared<Model::Field::CellData>(grid.GetIndex(0, y), 20 + y)}});
            }
        }
        Line();
        Run(10.0);
        ASSERT_TRUE(session->IsLost());
    }
    // The play screen is left: the counter and its session go.
    void End() {
        counter.reset();
        session.reset();
        subscriptions.clear();
    }

    std::optional<GamePlay::StatisticsCounter> counter;
};

struct Expected {
    GameKind Kind = GameKind::Ranked;
    std::int32_t Games = 1;
    std::int32_t Merges = 0;
    std::int32_t Chain = 0;
    std::int32_t Highest = 0;
    // Game time in play, all games together.
    double Seconds = 0.0;
};

struct Case {
    const char* Name;
    // Plays one or more sessions of the mode, each with its counter.
    std::function<void()> Play;
    Expected Figures;
};

}  // namespace

// A table of games, each counted once into its mode's figures of its kind;
// every other kind stays untouched.
TEST_F(StatisticsCounterFixture, EachGameJoinsTheFiguresOfItsKindOnceWhenItEnds) {
    const std::vector<Case> cases{
        {"a drop and the fall it set off, lost",
         [this] {
             Start(Cascade);
             Count(false, false);
             DropLeft(3);
             Lose();
         },
         {.Merges = 2, .Chain = 2, .Highest = 6, .Seconds = 10.0}},
        {"two drops of one merge each, lost",
         [this] {
             Start(TwoDrops);
             Count(false, false);
             DropLeft(1);
             DropLeft(3);
             Lose();
         },
         {.Merges = 2, .Chain = 1, .Highest = 5, .Seconds = 10.0}},
        {"a game at the relaxed pace",
         [this] {
             Start(Cascade);
             Count(true, false);
             DropLeft(3);
             Lose();
         },
         {.Kind = GameKind::Relaxed, .Merges = 2, .Chain = 2, .Highest = 6, .Seconds = 10.0}},
        {"a game the coach helped with",
         [this] {
             Start(TwoDrops);
             Count(false, false);
             DropLeft(1);
             session->MarkAssisted();
             Lose();
         },
         {.Kind = GameKind::Assisted, .Merges = 1, .Chain = 1, .Highest = 3, .Seconds = 10.0}},
        {"a restart after merging",
         [this] {
             Start(TwoDrops);
             Count(false, false);
             DropLeft(3);
             counter->Restarted();
         },
         {.Merges = 1, .Chain = 1, .Highest = 5, .Seconds = 1.0}},
        {"lost, continued and lost again: two games",
         [this] {
             Start(OneNowOneLater);
             Count(false, false);
             DropLeft(1);
             Lose();
             ASSERT_TRUE(session->Apply(PlayAction::ContinueLost()));
             Run(1.0);
             DropLeft(3);
             Lose();
         },
         {.Games = 2, .Merges = 2, .Chain = 1, .Highest = 5, .Seconds = 20.0}},
        {"left for the menu and continued: one game",
         [this] {
             Start(TwoDrops);
             Count(false, false);
             DropLeft(1);
             End();
             Start({". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "3 . 4 4 9 9"});
             Count(false, true);
             DropLeft(3);
             Lose();
         },
         {.Merges = 2, .Chain = 1, .Highest = 5, .Seconds = 11.0}},
        {"left for the menu and a new game chosen over it",
         [this] {
             Start(TwoDrops);
             Count(false, false);
             DropLeft(1);
             End();
             Start(TwoDrops);
             Count(false, false);
         },
         {.Merges = 1, .Chain = 1, .Highest = 3, .Seconds = 1.0}},
        {"a restart with nothing merged",
         [this] {
             Start(TwoDrops);
             Count(false, false);
             Run(3.0);
             counter->Restarted();
         },
         {.Games = 0}},
        {"the tutorial's moves",
         [this] {
             tutorial.IsActive = true;
             Start(Cascade);
             Count(false, false);
             DropLeft(3);
             tutorial.IsActive = false;
             counter->Restarted();
         },
         {.Games = 0}},
    };
    for (const Case& c : cases) {
        profile.Statistics() = {};
        tutorial.IsActive = false;
        // A new game starts from naught, as the play screen sets it.
        if (config) {
            Give(config->ScoreConsumable()->Uid(), 0);
        }
        c.Play();
        End();
        for (const GameKind kind : Profile::AllGameKinds) {
            const Profile::ModeFigures& figures = profile.Statistics().Figures(Mode, kind);
            const bool isItsKind = kind == c.Figures.Kind;
            EXPECT_EQ(figures.GamesPlayed, isItsKind ? c.Figures.Games : 0) << c.Name << ", kind " << static_cast<int>(kind);
            if (!isItsKind) {
                continue;
            }
            EXPECT_EQ(figures.Merges, c.Figures.Merges) << c.Name;
            EXPECT_EQ(figures.LongestChain, c.Figures.Chain) << c.Name;
            EXPECT_EQ(figures.HighestPiece, c.Figures.Highest) << c.Name;
            EXPECT_EQ(figures.LastScores.size(), static_cast<std::size_t>(c.Figures.Games)) << c.Name;
            EXPECT_NEAR(figures.SecondsPlayed, c.Figures.Seconds, 0.05) << c.Name;
        }
        EXPECT_EQ(profile.Statistics().InProgress(Mode), nullptr) << c.Name << ": nothing is left in progress";
    }
}

}  // namespace Tessera::Tests
