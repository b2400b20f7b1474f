/*
 * Turns recordings into run codes and back, and requires that nothing is lost on the way and that
 * a bad code is refused. Encoding takes the recording, the grid and an optional date; decoding
 * gives either the content with its date or a refusal text. Corpus games cover real play, a
 * made-up list of actions covers the ways a point can be written, and a table of damaged codes
 * covers the refusals. The corpus games are also verified after decoding, which plays them again
 * to their recorded hash.
 */
#include "game/replay/RunCode.h"

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/ReplayVerifier.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <variant>

namespace {

using namespace Tessera;
using GamePlay::PlayAction;
using Model::Field::BoardPoint;

class RunCodeTests : public ::testing::Test {
protected:
    Replay::ActionRecording Corpus(const char* name) const {
        const auto text = Engine::AtomicFile::Read(std::filesystem::path(TESSERA_REPLAY_CORPUS) / (std::string(name) + ".rec"));
        // Decoding needs the grid of the loaded rules, and value() throws when there is no
        // content, which ends the test at once.
        return Replay::ActionReplayFile::Decode(text.value_or(""), *Rules.Grid).Content.value();
    }

    // Compares field by field, so a failure names the field that was lost and not just that two
    // recordings differ.
    static void ExpectSame(const Replay::ActionRecording& got, const Replay::ActionRecording& expected) {
        EXPECT_EQ(got.RulesVersion, expected.RulesVersion);
        EXPECT_EQ(got.GameVersion, expected.GameVersion);
        EXPECT_EQ(got.Mode, expected.Mode);
        EXPECT_EQ(got.Seed, expected.Seed);
        EXPECT_EQ(got.Stock, expected.Stock);
        EXPECT_EQ(got.Board, expected.Board);
        EXPECT_EQ(got.StepSeconds, expected.StepSeconds);
        EXPECT_EQ(got.Steps, expected.Steps);
        EXPECT_EQ(got.BoardHash, expected.BoardHash);
        EXPECT_EQ(got.Score, expected.Score);
        // The loop below indexes both lists with one counter, so unequal sizes must end the
        // comparison here. The assertion leaves only this function; the calling test goes on.
        ASSERT_EQ(got.Actions.size(), expected.Actions.size());
        for (std::size_t i = 0; i < got.Actions.size(); ++i) {
            EXPECT_EQ(got.Actions[i], expected.Actions[i]) << "action " << i;
        }
    }

    Engine::LogCapture _quiet;
    const GamePlay::PlayRules Rules = GamePlay::PlayRules::Load(Engine::Resources(Tests::AssetsFolder()));
};

TEST_F(RunCodeTests, EveryCorpusGameComesBackFromItsCodeAndVerifiesToItsHash) {
    for (const char* name : {"endless-boosters", "endless-continue", "stage-continued", "stage-levels"}) {
        SCOPED_TRACE(name);
        const Replay::ActionRecording recording = Corpus(name);
        const std::string code = Replay::RunCode::Encode(recording, *Rules.Grid, "2027-01-04");
        EXPECT_EQ(code.front(), Replay::RunCode::Version);
        // Letters, digits, hyphen and underscore need no escaping in a link, so a code can follow
        // the # of an address as it is.
        EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"), std::string::npos);
        const Replay::RunCode::Decoded decoded = Replay::RunCode::Decode(code, *Rules.Grid);
        // Content is dereferenced below, so a refusal has to end the test here, with its reason
        // printed.
        ASSERT_TRUE(decoded.Content) << decoded.Refusal;
        EXPECT_EQ(decoded.Date, "2027-01-04");
        ExpectSame(*decoded.Content, recording);
        const auto outcome = Replay::ReplayVerifier::Verify(*decoded.Content, Rules);
        EXPECT_TRUE(outcome.IsMatch);
        EXPECT_EQ(outcome.BoardHash, recording.BoardHash);
    }
}

// Fingers on a real screen are anywhere between cells: each way a point can
// be written (whole cells, 64ths, the float itself, negative zero, far off
// the board) must come back bit for bit.
TEST_F(RunCodeTests, PointsOfEveryKindComeBackBitForBit) {
    Replay::ActionRecording recording = Corpus("endless-continue");
    // 2.5 and 5.25 are whole 64ths, and 2.015625 is 2 and exactly one 64th. A third, 0.1 and 1e-7
    // are not, so rounding them to 64ths would change them.
    const float points[][2] = {
        {2.0F, 5.0F},    {2.5F, 5.25F},     {-0.0F, 0.0F},     {3.1415927F, 7.7777F},      {0.1F, 1e-7F},
        {-1.75F, 12.0F}, {999.5F, -999.0F}, {2.015625F, 5.0F}, {1.0F / 3.0F, 2.0F / 3.0F},
    };
    std::vector<Replay::RecordedAction> actions;
    std::int64_t step = 0;
    for (const auto& point : points) {
        const BoardPoint at{point[0], point[1]};
        // The second point has the coordinates swapped, so the two points of a capture differ and
        // mixing them up would be noticed.
        actions.push_back({step, PlayAction::Capture(3, at, BoardPoint{at.Y, at.X})});
        actions.push_back({step + 1, PlayAction::MoveTo(at)});
        // Adding 0.3 moves a whole coordinate off the 64ths, since 0.3 is 19.2 of them.
        actions.push_back({step + 2, PlayAction::Drop(BoardPoint{at.X + 0.3F, at.Y})});
        step += 3;
    }
    // These four share one step, so their order has to survive without a difference in time to
    // tell them apart.
    actions.push_back({step, PlayAction::UseBooster("Froze")});
    actions.push_back({step, Replay::RecordedAction::Gift{"Remove3Line", 2}});
    actions.push_back({step, PlayAction::AnswerOffer(true)});
    actions.push_back({step, PlayAction::AnswerOffer(false)});
    recording.Actions = actions;
    // Nine points of three actions each bring step to 27, so the run ends at step 37, after its
    // last action. The hash and score are still the corpus game's; that does no harm, as this
    // recording is coded but not played.
    recording.Steps = step + 10;
    const Replay::RunCode::Decoded decoded = Replay::RunCode::Decode(Replay::RunCode::Encode(recording, *Rules.Grid), *Rules.Grid);
    ASSERT_TRUE(decoded.Content) << decoded.Refusal;
    // No date was given to the encoder, and none may be made up on the way back.
    EXPECT_EQ(decoded.Date, "");
    ExpectSame(*decoded.Content, recording);
    // Three actions a point put the capture of the third point, the one with negative zero, at
    // index 6.
    const auto& first = std::get<PlayAction>(decoded.Content->Actions[6].What);
    // Negative and positive zero compare equal as floats, so a lost sign has to be looked for
    // separately.
    EXPECT_TRUE(std::signbit(first.Point.X));
}

// What a chat or a link does to a code: broken into lines, indented, or
// carried after the page's address.
TEST_F(RunCodeTests, ACodeIsReadFromALinkAndThroughTheSpacesAChatAdds) {
    const Replay::ActionRecording recording = Corpus("endless-continue");
    const std::string code = Replay::RunCode::Encode(recording, *Rules.Grid);
    std::string wrapped;
    // Cuts the code into pieces of 40 letters, the last one shorter: 100 letters would give 40, 40
    // and 20, each indented and ended by a line break.
    for (std::size_t i = 0; i < code.size(); i += 40) {
        wrapped += "  " + code.substr(i, 40) + "\r\n";
    }
    for (const std::string& text : {"https://example.org/tessera/index.html#run=" + code, wrapped}) {
        const Replay::RunCode::Decoded decoded = Replay::RunCode::Decode(text, *Rules.Grid);
        ASSERT_TRUE(decoded.Content) << decoded.Refusal;
        EXPECT_EQ(decoded.Content->BoardHash, recording.BoardHash);
    }
}

struct DamagedCase {
    const char* Name;
    // The code made from the good one.
    std::function<std::string(const std::string& good)> Code;
    // A phrase looked for anywhere in the refusal, so the rest of its wording may change.
    const char* Said;
};

TEST_F(RunCodeTests, ADamagedCodeIsRefusedWithOneReasonAndNothingIn) {
    const Replay::ActionRecording recording = Corpus("endless-continue");
    const std::string good = Replay::RunCode::Encode(recording, *Rules.Grid);
    // Changes a copy and encodes it properly, so the code itself is intact and the refusal has to
    // come from what the recording says.
    const auto made = [&](const std::function<void(Replay::ActionRecording&)>& change) {
        Replay::ActionRecording changed = recording;
        change(changed);
        return Replay::RunCode::Encode(changed, *Rules.Grid);
    };
    // Limits are crossed by the smallest amount: the overlong code is one letter more than
    // MaxCodeLength, and the late action comes from ending the run one step before its last
    // action.
    const DamagedCase cases[] = {
        {"empty", [](const std::string&) { return std::string("   \n"); }, "empty"},
        {"another version letter", [](const std::string& code) { return "B" + code.substr(1); }, "does not start with"},
        {"a letter no code has", [](const std::string& code) { return code.substr(0, 20) + "*" + code.substr(21); },
         "letters no run code has"},
        {"cut short", [](const std::string& code) { return code.substr(0, code.size() / 2); }, "damaged"},
        {"one letter changed",
         [](const std::string& code) {
             std::string changed = code;
             // Writes x, or y where an x already stands, so the letter surely changes and is still
             // one a code may have.
             changed[changed.size() / 3] = changed[changed.size() / 3] == 'x' ? 'y' : 'x';
             return changed;
         },
         "damaged"},
        {"letters after its end", [](const std::string& code) { return code + "AAAA"; }, "damaged"},
        {"far too long", [](const std::string&) { return "A" + std::string(Replay::RunCode::MaxCodeLength, 'A'); },
         "more than any run code"},
        {"packed zeros",
         [](const std::string&) {
             // Made in place: gcc 12 at -O3 takes a short string added to a long one for a read past its end.
             std::string packed(401, 'A');
             // With the right version letter in front, the code gets past that check, and the
             // refusal must come from the 400 letters after it.
             packed.front() = Replay::RunCode::Version;
             return packed;
         },
         "damaged"},
        {"more actions than any run",
         [&](const std::string&) {
             return made([](Replay::ActionRecording& r) {
                 r.Actions.assign(Replay::RunCode::MaxActions + 1, {0, PlayAction::CancelDrag()});
             });
         },
         "more than any run code"},
        {"other rules", [&](const std::string&) { return made([](Replay::ActionRecording& r) { r.RulesVersion += 1; }); }, "rules version"},
        {"an action after the end",
         [&](const std::string&) { return made([](Replay::ActionRecording& r) { r.Steps = r.Actions.back().Step - 1; }); },
         "after the end"},
        {"a piece off the grid",
         [&](const std::string&) {
             return made([&](Replay::ActionRecording& r) {
                 for (auto& action : r.Actions) {
                     if (auto* play = std::get_if<PlayAction>(&action.What); play && play->Type == PlayAction::Kind::Capture) {
                         // Valid indexes end at Dimensions() - 1. Changing the first capture is
                         // enough.
                         play->Index = Rules.Grid->Dimensions() + 5;
                         return;
                     }
                 }
             });
         },
         "on the grid"},
        {"a point not a number",
         [&](const std::string&) {
             return made([](Replay::ActionRecording& r) {
                 r.Actions.front().What = PlayAction::Drop(BoardPoint{std::numeric_limits<float>::quiet_NaN(), 1.0F});
             });
         },
         "Point"},
        {"no game mode", [&](const std::string&) { return made([](Replay::ActionRecording& r) { r.Mode = nullptr; }); }, "no game mode"},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.Name);
        const std::string code = damaged.Code(good);
        const Replay::RunCode::Decoded decoded = Replay::RunCode::Decode(code, *Rules.Grid);
        EXPECT_FALSE(decoded.Content);
        EXPECT_NE(decoded.Refusal.find(damaged.Said), std::string::npos) << decoded.Refusal;
        // The reason has to fit on a single line.
        EXPECT_EQ(decoded.Refusal.find('\n'), std::string::npos);
    }
}

}  // namespace
