#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/IAnnouncer.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/locale/LocaleService.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/IField.h"
#include "game/model/IGameField.h"
#include "game/services/PlayAnnouncer.h"
#include "game/view/IFieldAreaView.h"
#include "game/view/IGameView.h"
#include "tests/game/model/BoardText.h"
#include "tests/game/ui/GameWindowsWorld.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a screen reader is told while a new player merges the tutorial's two
// 3s, skips the rest and waits for the first regular line, in English and in
// German: the desktop's announcer writes each text into the log.

namespace Tessera::Tests {
namespace {

struct Case {
    const char* Language;
    const char* Merge;
    const char* Line;
};

class PlayAnnouncements : public ::testing::TestWithParam<Case> {};

std::vector<std::string> Announced(const Engine::LogCapture& log) {
    std::vector<std::string> said;
    for (const auto& line : log.Lines()) {
        if (line.Text.rfind("Announce: ", 0) == 0) {
            said.push_back(line.Text.substr(10));
        }
    }
    return said;
}

TEST_P(PlayAnnouncements, AMergeAndAComingLineAreToldInThePlayersLanguage) {
    GameWindowsWorld world{750, 1334};
    ASSERT_TRUE(world.IsStarted());
    world.IsNewPlayer = true;
    world.Boot(Ads::AdsNetworkChoice::House, GetParam().Language);
    world.Click("ButtonPlayTutorial");
    world.Seconds(0.5);
    auto* stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr);
    world.Click("ButtonNext");
    world.Seconds(3.5);

    Engine::LogCapture log;
    const auto cell = [stage](int index) {
        const int columns = stage->GamePlayManager()->GameField().Field().Config().CountColumns();
        return stage->GameView()->FieldAreaView()->GetPos(index / columns, index % columns);
    };
    world.Drag(cell(74), cell(75), 10);  // the guided merge of the two 3s
    world.Seconds(1.0);
    ASSERT_EQ(Announced(log), std::vector<std::string>{GetParam().Merge});

    world.Click("ButtonSkipAll");
    world.Seconds(1.0);
    const std::size_t before = Announced(log).size();
    // The first regular line came at once; the next one is told three seconds before it comes.
    world.Seconds(30.0);
    const std::vector<std::string> said = Announced(log);
    ASSERT_GT(said.size(), before);
    EXPECT_EQ(said[before], GetParam().Line);
}

// Keeps what it is told.
class RecordingAnnouncer final : public Engine::IAnnouncer {
public:
    void Announce(std::string_view text) override { Said.emplace_back(text); }
    void DescribeGrid(const Engine::AccessibleGrid& grid) override { Grids.push_back(grid); }
    void DescribeButtons(const std::vector<std::string>& /*names*/) override {}
    int TakePressedButton() override { return -1; }
    bool IsMirroringButtons() const override { return false; }

    std::vector<std::string> Said;
    std::vector<Engine::AccessibleGrid> Grids;
};

// The board a screen reader walks: every cell's row and column from 1, its value or that it is
// empty, and whether it is linked, in the player's language; the cursor's cell marked.
TEST(PlayAnnouncerGrid, EveryCellIsWordedWithItsPlaceValueAndLinkInThePlayersLanguage) {
    struct GridCase {
        const char* Language;
        const char* Label;
        std::vector<std::string> Cells;
    };
    const GridCase cases[] = {
        {"English",
         "Board",
         {"Row 1, column 1: empty", "Row 1, column 2: 5", "Row 1, column 3: empty", "Row 2, column 1: 3, linked",
          "Row 2, column 2: 4, linked", "Row 2, column 3: 3"}},
        {"German",
         "Spielfeld",
         {"Reihe 1, Spalte 1: leer", "Reihe 1, Spalte 2: 5", "Reihe 1, Spalte 3: leer", "Reihe 2, Spalte 1: 3, verbunden",
          "Reihe 2, Spalte 2: 4, verbunden", "Reihe 2, Spalte 3: 3"}},
    };
    const Engine::Resources assets(AssetsFolder());
    for (const GridCase& test : cases) {
        const Locale::LocaleService locale(assets, test.Language);
        Model::Field::FieldConfig config{3, 2};
        Model::Field::Field field{config};
        const auto pieces = DrawBoard(field, {". 5 .", "3=4 3"});
        RecordingAnnouncer announcer;
        Services::PlayAnnouncer(announcer, locale).Board(field, 4);
        ASSERT_EQ(announcer.Grids.size(), 1U) << test.Language;
        const Engine::AccessibleGrid& grid = announcer.Grids.front();
        EXPECT_EQ(grid.Label, test.Label);
        EXPECT_EQ(grid.Rows, 2);
        EXPECT_EQ(grid.Columns, 3);
        EXPECT_EQ(grid.Cursor, 4);
        EXPECT_EQ(grid.Cells, test.Cells) << test.Language;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayAnnouncements,
                         ::testing::Values(Case{"English", "Two 3s make a 4", "New line in 3 seconds"},
                                           Case{"German", "Zwei 3er ergeben eine 4", "Neue Reihe in 3 Sekunden"}),
                         [](const ::testing::TestParamInfo<Case>& language) { return std::string(language.param.Language); });

}  // namespace
}  // namespace Tessera::Tests
