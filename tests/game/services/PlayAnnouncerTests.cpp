#include "engine/core/LogCapture.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/model/IField.h"
#include "game/model/IGameField.h"
#include "game/view/IFieldAreaView.h"
#include "game/view/IGameView.h"
#include "tests/game/ui/GameWindowsWorld.h"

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

INSTANTIATE_TEST_SUITE_P(Languages, PlayAnnouncements,
                         ::testing::Values(Case{"English", "Two 3s make a 4", "New line in 3 seconds"},
                                           Case{"German", "Zwei 3er ergeben eine 4", "Neue Reihe in 3 Sekunden"}),
                         [](const ::testing::TestParamInfo<Case>& language) { return std::string(language.param.Language); });

}  // namespace
}  // namespace Tessera::Tests
