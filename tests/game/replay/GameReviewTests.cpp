/*
 * Checks GameReview, which goes through a recorded game and names the drops that lost most against
 * a better drag. A review is advanced by calling Analyse until it returns true, and its results
 * are read after that. A ReplayTheatre over the same recording then returns to the moment before a
 * named drop, where the better drag is played in the session or its value is worked out again on a
 * sandbox. The last test covers that seek on its own.
 */
#include "game/replay/GameReview.h"

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "game/coach/BoardSandbox.h"
#include "game/coach/Evaluate.h"
#include "game/coach/Hint.h"
#include "game/coach/SessionDrag.h"
#include "game/coach/Situation.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/GameField.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/ReplayTheatre.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

namespace {

using namespace Tessera;

class GameReviewTests : public ::testing::Test {
protected:
    // A recording that cannot be decoded makes value() throw, so the test fails here and does not
    // go on with an empty game.
    Replay::ActionRecording Corpus(const std::string& name) const {
        const auto text = Engine::AtomicFile::Read(std::filesystem::path(TESSERA_REPLAY_CORPUS) / (name + ".rec"));
        return Replay::ActionReplayFile::Decode(text.value_or(""), *_rules.Grid).Content.value();
    }

    // Only the first Steps entries of a path belong to the drag, so anything after them is
    // ignored. Steps is compared first, which makes the two ranges equally long.
    static bool SameDrag(const Coach::Drag& a, const Coach::Drag& b) {
        return a.RootIndex == b.RootIndex && a.Steps == b.Steps && std::equal(a.Path.begin(), a.Path.begin() + a.Steps, b.Path.begin());
    }

    // Declared before the rules so that it already listens while they load.
    Engine::LogCapture _quiet;
    GamePlay::PlayRules _rules = GamePlay::PlayRules::Load(Engine::Resources(Tests::AssetsFolder()));
};

TEST_F(GameReviewTests, NamesTheThreeCostliestDropsEachWithABetterDragTheSessionTakesThere) {
    for (const std::string name : {"endless-boosters", "stage-levels", "stage-continued"}) {
        SCOPED_TRACE(name);
        const auto recording = Corpus(name);
        Replay::GameReview review(_rules, recording);
        EXPECT_FALSE(review.IsDone());
        // All the work happens in the condition: each call handles one slice and returns true once
        // the review is complete.
        while (!review.Analyse(25)) {
        }
        EXPECT_DOUBLE_EQ(review.Progress(), 1.0);
        const auto& costliest = review.Costliest();
        ASSERT_EQ(costliest.size(), Replay::GameReview::Named);
        Replay::ReplayTheatre theatre(_rules, recording);
        for (std::size_t i = 0; i < costliest.size(); ++i) {
            const auto& drop = costliest[i];
            SCOPED_TRACE("drop at step " + std::to_string(drop.Step));
            EXPECT_GT(drop.Lost, 0.0);
            if (i > 0) {
                // Costliest first; equal losses are allowed.
                EXPECT_GE(costliest[i - 1].Lost, drop.Lost);
            }
            // The played drag is the recording's own, picked up where it was.
            const auto* capture = std::get_if<GamePlay::PlayAction>(&recording.Actions.at(drop.CaptureAction).What);
            // An action holds one of several kinds, and the pointer is null when this one is no
            // play action. The check has to stop the test before the pointer is used.
            ASSERT_NE(capture, nullptr);
            EXPECT_EQ(capture->Type, GamePlay::PlayAction::Kind::Capture);
            EXPECT_EQ(capture->Index, drop.Played.RootIndex);
            EXPECT_EQ(recording.Actions[drop.CaptureAction].Step, drop.Step);
            EXPECT_FALSE(SameDrag(drop.Played, drop.Better));
            // Just before the drop, the session picks the better block up and lets it go elsewhere.
            // The drag played below leaves the film's game off its recording: start it again.
            theatre.Seek(0);
            // Stops with the capture still undone, so the block lies where the player found it and
            // the better drag can pick up its own.
            theatre.SeekBefore(drop.CaptureAction);
            auto& session = theatre.Game().Session();
            const auto outcome = Coach::PlayDrag(session, *_rules.Grid, drop.Better);
            EXPECT_TRUE(outcome.IsCaptured);
            // A drag that merges nothing must at least end on another cell; otherwise the better
            // drag would have changed nothing.
            EXPECT_TRUE(outcome.IsMerged || outcome.ReleasedAt != drop.Better.RootIndex);
        }
    }
}

// One drag deep with no line in reach, a drag's value is what its merges and
// score are worth plus the board it leaves: the named drops' values can be
// worked out again on a sandbox of one's own.
TEST_F(GameReviewTests, EachNamedDropIsWorthLessThanItsBetterDragOnABoardOfItsOwn) {
    const auto recording = Corpus("stage-levels");
    Coach::Searcher::Options oneDeep;
    oneDeep.Depth = 1;
    Replay::GameReview review(_rules, recording, oneDeep);
    while (!review.Analyse(50)) {
    }
    ASSERT_EQ(review.Costliest().size(), Replay::GameReview::Named);
    Replay::ReplayTheatre theatre(_rules, recording);
    Coach::BoardSandbox sandbox(_rules);
    // Counts the drops really compared, so that the test cannot pass by skipping all of them.
    int checked = 0;
    for (const auto& drop : review.Costliest()) {
        theatre.SeekBefore(drop.CaptureAction);
        auto& session = theatre.Game().Session();
        if (Coach::Situation::Of(session, _rules.Config->TimeSpawnLines(), Coach::Hint::ReactionSeconds).DragsBeforeLine <= 1) {
            continue;  // a line comes up within the look: its draws are the search's own
        }
        const auto valueOf = [&](const Coach::Drag& drag) {
            // Both drags must start from the session's board. Keeping and resetting on each call
            // stops the second from being tried on what the first left behind.
            sandbox.Keep(session.GameField().Field());
            sandbox.Reset();
            const auto tried = sandbox.Try(drag);
            const auto& weights = oneDeep.Weighting;
            // For example, a drag with 2 merges and a score of 8 is worth 2 times the merge weight
            // plus 8 times the score weight plus the value of the board after it.
            return weights[Coach::Weights::Merge] * tried.Merges + weights[Coach::Weights::Score] * tried.Score +
                   Coach::Evaluate(sandbox.Board(), weights);
        };
        const double played = valueOf(drop.Played);
        const double better = valueOf(drop.Better);
        EXPECT_GT(better, played) << "drop at step " << drop.Step;
        EXPECT_NEAR(better - played, drop.Lost, 1e-6) << "drop at step " << drop.Step;
        ++checked;
    }
    EXPECT_GE(checked, 1);
}

TEST_F(GameReviewTests, SlicesOfAnySizeFindTheSameDrops) {
    const auto recording = Corpus("endless-continue");
    Replay::GameReview whole(_rules, recording);
    // A slice as long as the whole recording finishes in one call.
    EXPECT_TRUE(whole.Analyse(recording.Actions.size()));
    Replay::GameReview sliced(_rules, recording);
    std::size_t slices = 0;
    while (!sliced.Analyse(1)) {
        // The final call, which returns true, is not counted.
        ++slices;
    }
    EXPECT_GT(slices, 10U);
    EXPECT_GT(whole.DragsJudged(), 10U);
    // Equal totals show that cutting the work into slices neither skips a drag nor judges one
    // twice.
    EXPECT_EQ(sliced.DragsJudged(), whole.DragsJudged());
    ASSERT_EQ(sliced.Costliest().size(), whole.Costliest().size());
    for (std::size_t i = 0; i < whole.Costliest().size(); ++i) {
        EXPECT_EQ(sliced.Costliest()[i].CaptureAction, whole.Costliest()[i].CaptureAction);
        EXPECT_DOUBLE_EQ(sliced.Costliest()[i].Lost, whole.Costliest()[i].Lost);
    }
}

TEST_F(GameReviewTests, SeekingBeforeAnActionLeavesItUndone) {
    const auto recording = Corpus("stage-levels");
    Replay::ReplayTheatre theatre(_rules, recording);
    // The last value is one past the final action: everything is done by then, and the step
    // expected is the recording's end.
    for (const std::size_t action : {std::size_t{5}, std::size_t{1}, std::size_t{40}, recording.Actions.size()}) {
        SCOPED_TRACE(action);
        // Going to the end first makes each seek below start from the same place, whatever the
        // previous round did.
        theatre.Seek(recording.Steps);
        theatre.SeekBefore(action);
        EXPECT_EQ(theatre.ActionsDone(), action);
        EXPECT_EQ(theatre.Step(), action < recording.Actions.size() ? recording.Actions[action].Step : recording.Steps);
    }
}

}  // namespace
