/*
 * Plays corpus recordings through a replay theatre and compares where it stands with a reference.
 * The fixture decodes a recording against the grid of the loaded rules and reduces a game to a
 * board hash and a score, so two routes to one step compare as plain values. The reference is a
 * headless game stepped by hand, a second theatre, or the ending stored in the recording. Seeking,
 * stepping by action, timed playing, the score curve and playing on are tested this way.
 */
#include "game/replay/ReplayTheatre.h"

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlaySession.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/HeadlessGame.h"
#include "game/replay/ReplayVerifier.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

using namespace Tessera;

class ReplayTheatreTests : public ::testing::Test {
protected:
    Replay::ActionRecording Corpus(const char* name) const {
        const auto text = Engine::AtomicFile::Read(std::filesystem::path(TESSERA_REPLAY_CORPUS) / (std::string(name) + ".rec"));
        // value() throws when the decode gave no content, so a test stops here and does not go on
        // with a recording it does not have.
        return Replay::ActionReplayFile::Decode(text.value_or(""), *_rules.Grid).Content.value();
    }

    // Where the game stands after playing straight to that step from the start, as the checker plays.
    struct Moment {
        std::uint64_t BoardHash = 0;
        int Score = 0;
        bool operator==(const Moment&) const = default;
    };
    // The recording's actions must be in step order, since the loop stops at the first later one.
    // With actions at 40, 100 and 130 and until = 100, it makes 40 steps, applies, makes 60 more,
    // applies and stops.
    Moment PlayedTo(const Replay::ActionRecording& recording, std::int64_t until) const {
        Replay::HeadlessGame game(_rules, recording);
        std::int64_t step = 0;
        for (const auto& action : recording.Actions) {
            // An action recorded at exactly this step still counts as done, so a moment includes
            // the actions of its own step.
            if (action.Step > until) {
                break;
            }
            for (; step < action.Step; ++step) {
                game.Session().Step(recording.StepSeconds);
            }
            game.Apply(action);
        }
        // Game time goes on after the last action applied, so the steps left up to the moment are
        // still owed.
        for (; step < until; ++step) {
            game.Session().Step(recording.StepSeconds);
        }
        return {game.BoardHash(), game.Score()};
    }
    static Moment Now(const Replay::ReplayTheatre& theatre) { return {theatre.Game().BoardHash(), theatre.Game().Score()}; }

    // Declared before the rules, so it is already in place while they load.
    Engine::LogCapture _quiet;
    GamePlay::PlayRules _rules = GamePlay::PlayRules::Load(Engine::Resources(Tests::AssetsFolder()));
};

TEST_F(ReplayTheatreTests, SeekingAnywhereGivesTheBoardOfPlayingToThatMoment) {
    for (const char* name : {"endless-boosters", "stage-continued"}) {
        const auto recording = Corpus(name);
        // One theatre serves the whole list of moments, so each seek starts where the last one
        // ended, and state left over from it would show in the hash.
        Replay::ReplayTheatre theatre(_rules, recording);
        // Forward from the start, back from the end, back a little, forward a little, the very ends.
        const std::int64_t moments[] = {
            recording.Steps / 2,       recording.Steps, recording.Steps / 3, recording.Steps / 3 - 1, recording.Steps / 3 + 600, 0,
            recording.Actions[7].Step, recording.Steps};
        for (const std::int64_t step : moments) {
            SCOPED_TRACE(std::string(name) + " at step " + std::to_string(step));
            theatre.Seek(step);
            EXPECT_EQ(theatre.Step(), step);
            EXPECT_EQ(Now(theatre), PlayedTo(recording, step));
        }
        // The last moment in the list is the final step, so the theatre now stands at the recorded
        // ending.
        EXPECT_EQ(Now(theatre), (Moment{recording.BoardHash, recording.Score}));
    }
}

TEST_F(ReplayTheatreTests, StepsGoOneActionForwardAndBack) {
    const auto recording = Corpus("endless-boosters");
    Replay::ReplayTheatre theatre(_rules, recording);
    EXPECT_FALSE(theatre.StepBack());
    for (std::size_t done = 1; done <= 5; ++done) {
        ASSERT_TRUE(theatre.StepForward());
        EXPECT_EQ(theatre.ActionsDone(), done);
        EXPECT_EQ(theatre.Step(), recording.Actions[done - 1].Step);
    }
    // The reference only ever goes forward, so it shows whether stepping back truly undoes the
    // fifth action.
    const Moment afterFour = [&] {
        Replay::ReplayTheatre other(_rules, recording);
        for (int i = 0; i < 4; ++i) {
            other.StepForward();
        }
        return Now(other);
    }();
    ASSERT_TRUE(theatre.StepBack());
    EXPECT_EQ(theatre.ActionsDone(), 4U);
    EXPECT_EQ(theatre.Step(), recording.Actions[3].Step);
    EXPECT_EQ(Now(theatre), afterFour);

    theatre.Seek(recording.Steps);
    EXPECT_FALSE(theatre.StepForward());
}

TEST_F(ReplayTheatreTests, PlayingRunsAtTheChosenSpeedAndStopsAtTheEnd) {
    const auto recording = Corpus("stage-levels");
    Replay::ReplayTheatre theatre(_rules, recording);
    theatre.Advance(1.0);
    EXPECT_EQ(theatre.Step(), 0) << "paused at the start";
    theatre.SetIsPaused(false);
    theatre.SetSpeed(4);
    theatre.Advance(1.0);
    // One second at speed 4 is four game seconds. With a step of 0.01 seconds that would be step
    // 400.
    EXPECT_EQ(theatre.Step(), std::llround(4.0 / recording.StepSeconds));
    // A speed that is not offered is ignored and the one before it stays.
    theatre.SetSpeed(3);
    EXPECT_EQ(theatre.Speed(), 4) << "no such speed";
    theatre.SetSpeed(8);
    // At speed 8 this asks for eight times the whole length, so the theatre has to stop at the
    // last step and pause itself.
    theatre.Advance(theatre.DurationSeconds());
    EXPECT_TRUE(theatre.IsAtEnd());
    EXPECT_TRUE(theatre.IsPaused());
    EXPECT_EQ(Now(theatre), (Moment{recording.BoardHash, recording.Score}));
    theatre.SetIsPaused(false);
    EXPECT_EQ(theatre.Step(), 0) << "playing on from the end starts again";
}

TEST_F(ReplayTheatreTests, TheScoreCurveFollowsTheGameToItsRecordedScore) {
    const auto recording = Corpus("endless-boosters");
    Replay::ReplayTheatre theatre(_rules, recording);
    const auto& curve = theatre.ScoreCurve();
    // One point for the start and one for each interval begun: 90.5 seconds at one point a second
    // would round up to 91, plus 1, so 92 points.
    ASSERT_EQ(curve.size(), static_cast<std::size_t>(std::ceil(theatre.DurationSeconds() / Replay::ReplayTheatre::CurveSeconds)) + 1);
    EXPECT_EQ(curve.front(), PlayedTo(recording, 0).Score);
    // Index 60 is held against the game at 60 seconds, which pairs up while the points are one
    // second apart.
    EXPECT_EQ(curve[60], PlayedTo(recording, std::llround(60.0 / recording.StepSeconds)).Score);
    EXPECT_EQ(curve.back(), recording.Score);
    EXPECT_EQ(theatre.Step(), 0) << "the theatre opens at the start";
}

TEST_F(ReplayTheatreTests, PlayingOnFromHereStartsFromTheRecordedGameAtThatMoment) {
    const auto recording = Corpus("endless-continue");
    Replay::ReplayTheatre theatre(_rules, recording);
    theatre.Seek(recording.Steps / 2);
    const Replay::ActionRecording start = theatre.PlayOnFromHere();
    EXPECT_EQ(start.Steps, recording.Steps / 2);
    EXPECT_EQ(start.Actions.size(), theatre.ActionsDone());
    EXPECT_TRUE(Replay::ReplayVerifier::Verify(start, _rules).IsMatch);

    // The game played on from there holds the recorded seed's state: given
    // the rest of the recorded actions it ends as the recording did.
    Replay::ReplayTheatre playedOn(_rules, start);
    playedOn.Seek(start.Steps);
    // A reference to the theatre's own game: driving it by hand below is what Now(playedOn) reads
    // at the end.
    Replay::HeadlessGame& game = playedOn.Game();
    std::int64_t step = start.Steps;
    // The shortened recording holds the first actions of the full one, so its count is the index
    // of the first action still to be played.
    for (std::size_t i = start.Actions.size(); i < recording.Actions.size(); ++i) {
        for (; step < recording.Actions[i].Step; ++step) {
            game.Session().Step(recording.StepSeconds);
        }
        game.Apply(recording.Actions[i]);
    }
    for (; step < recording.Steps; ++step) {
        game.Session().Step(recording.StepSeconds);
    }
    EXPECT_EQ(Now(playedOn), (Moment{recording.BoardHash, recording.Score}));
}

}  // namespace
