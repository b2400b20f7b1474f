/*
 * Fills the profile with finished games, opens the statistics window and compares what it shows
 * with the figures the profile computed from them. The fixture runs once for each pairing of
 * language and screen size; its helpers find objects by name under the window, check the layout
 * and measure the chart's bars both in the view and in the rendered pixels. Games have to be
 * entered before the window is opened, and the tabs are then walked in a fixed order. Two plain
 * tests follow: one for the fit of the texts in all supported languages, one for the grouping of
 * digits.
 */
#include "engine/ui/Label.h"
#include "game/gameplay/GameMode.h"
#include "game/locale/LocaleService.h"
#include "game/profile/DailyRecords.h"
#include "game/profile/IUserProfile.h"
#include "game/services/DailyChallenge.h"
#include "game/ui/UIStatisticsController.h"
#include "game/ui/UIStatisticsView.h"
#include "game/ui/WindowTypes.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The statistics window from the menu, on a small and a large phone screen in
// the languages that run longest or need their own face: inside the safe
// area, every caption and value whole, the bars as high as the scores.

namespace Tessera::Tests {
namespace {

using Profile::GameKind;
using Profile::GameRecord;

// A screen size in pixels, the second half of the test parameter.
struct Screen {
    int Width;
    int Height;
};

// The tuple holds the language to boot with and the screen to boot on; gtest combines the two
// lists at the end of the suite.
class StatisticsWindow : public ::testing::TestWithParam<std::tuple<const char*, Screen>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.Boot(Ads::AdsNetworkChoice::House, std::get<0>(GetParam()));
    }

    // Finished games of the mode, one per score; each a minute and a half long, the first much longer.
    void Played(const GamePlay::IGameMode& mode, const std::vector<std::int32_t>& scores, bool isRelaxed = false) {
        // Play gives access to the record of the mode's running game. It is overwritten as a
        // whole, and Finish, which gets just the mode's name, then closes that game. Each record
        // must therefore be written before its Finish, one game at a time.
        auto& statistics = world.Root().UserProfile().Statistics();
        for (std::size_t i = 0; i < scores.size(); ++i) {
            // The first game's 4000 seconds are 1 h 6 min 40 s, so the times include one past the
            // hour; the other games stay at 90 seconds.
            statistics.Play(mode.Name(), isRelaxed) = GameRecord{.Score = scores[i],
                                                                 .Seconds = i == 0 ? 4000.0 : 90.0,
                                                                 .Merges = 4321,
                                                                 .LongestChain = 7,
                                                                 .HighestPiece = 14,
                                                                 .IsRelaxed = isRelaxed};
            statistics.Finish(mode.Name());
        }
    }

    // Every object under the window that is wanted, shown or not, depth first.
    static void Collect(Engine::GameObject& object, const std::function<bool(const Engine::GameObject&)>& isWanted,
                        std::vector<Engine::GameObject*>& found) {
        // The parent is added before its children, and the search goes on below a match, so nested
        // matches are found as well.
        if (isWanted(object)) {
            found.push_back(&object);
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            Collect(object.Child(i), isWanted, found);
        }
    }
    // Searches below the statistics view alone, so objects of the same name in the menu behind are
    // not picked up. The window must be open.
    std::vector<Engine::GameObject*> Under(const std::function<bool(const Engine::GameObject&)>& isWanted) {
        std::vector<Engine::GameObject*> found;
        Collect(world.Get("UIStatisticsView"), isWanted, found);
        return found;
    }
    // Expects exactly one match, hidden objects included. A second object of the same name under
    // the view fails the test here, before a wrong one could be read unnoticed.
    Engine::GameObject& Named(const std::string& name) {
        const auto found = Under([&name](const Engine::GameObject& object) { return object.Name() == name; });
        EXPECT_EQ(found.size(), 1U) << name;
        return *found.front();
    }
    std::string Value(const char* row) { return Named(fmt::format("Value_{}", row)).GetComponent<Engine::Label>()->Text(); }

    // What a player must be able to read, wherever it is shown.
    void ExpectLaidOut(const std::string& what) {
        // The boxes are compared with the safe area and not the whole screen, so a control under a
        // notch or a rounded corner would fail.
        const Engine::Rect safe = world.GetScreen().SafeArea();
        for (const char* name : {"Panel", "ButtonClose", "Mode_0", "Mode_1", "Kind_0", "Kind_2", "Chart"}) {
            GameWindowsWorld::ExpectInside(world.Box(Named(name)), safe, what + ": " + name);
        }
        // Counts the texts really checked. Without the lower limit below, a window that showed no
        // texts would pass.
        int measured = 0;
        for (Engine::GameObject* object :
             Under([](const Engine::GameObject& o) { return o.IsActiveInHierarchy() && o.GetComponent<Engine::Label>() != nullptr; })) {
            const auto* label = object->GetComponent<Engine::Label>();
            const auto layout = label->Measure();
            // An empty label or one without a layout has nothing to fit and does not count as
            // measured.
            if (!layout || label->Text().empty()) {
                continue;
            }
            ++measured;
            EXPECT_TRUE(layout->Fits && !layout->IsTruncated) << what << ": \"" << label->Text() << "\" does not fit " << object->Name();
        }
        EXPECT_GE(measured, 20) << what;
        const PixelBox chart = world.Box(Named("Chart"));
        // Picks the bars that are switched on by the start of their name. Only left and right are
        // checked here; the heights are left to ExpectBars.
        for (Engine::GameObject* bar :
             Under([](const Engine::GameObject& o) { return o.IsActiveSelf() && o.Name().rfind("Bar_", 0) == 0; })) {
            const PixelBox box = world.Box(*bar);
            EXPECT_TRUE(box.Left >= chart.Left && box.Right <= chart.Right) << what << ": " << bar->Name();
        }
    }

    // The pieces' yellow the bars are drawn in, painted down one pixel column of the chart.
    int BarPixels(const Engine::PixelImage& pixels, const std::string& bar) {
        // Counts matching pixels in the column through the bar's centre, from the chart's top to
        // its bottom, which gives the drawn height.
        const PixelBox chart = world.Box(Named("Chart"));
        const int x = static_cast<int>(world.ScreenCentre(Named(bar)).X);
        int count = 0;
        // Screen boxes count upwards and image rows downwards, so the rows are flipped. In an
        // image 800 high, a chart from 600 down to 400 covers rows 200 to 399.
        for (int y = pixels.Height - static_cast<int>(chart.Top); y < pixels.Height - static_cast<int>(chart.Bottom); ++y) {
            const std::uint32_t pixel = pixels.At(x, y);
            // Allows a difference of 8 either way, for example 119 to 135 for 0x7F. The 8 is added
            // on both sides because the channels are unsigned and a subtraction could wrap below
            // zero.
            const auto near = [](std::uint32_t channel, std::uint32_t wanted) { return channel + 8 >= wanted && channel <= wanted + 8; };
            count += near((pixel >> 16) & 0xFF, 0xFC) && near((pixel >> 8) & 0xFF, 0xEA) && near(pixel & 0xFF, 0x7F) ? 1 : 0;
        }
        return count;
    }

    // Each bar against the chart's height as its score against the highest,
    // in the view and in the pixels drawn.
    void ExpectBars(const std::deque<std::int32_t>& scores, const std::string& what) {
        const auto* view = world.Get("UIStatisticsView").GetComponent<UI::UIStatisticsView>();
        ASSERT_NE(view, nullptr);
        // With no scores there is no highest to measure against, so all bars must be flat, and the
        // function has to return before max_element's result is used.
        if (scores.empty()) {
            for (std::size_t i = 0; i < Profile::ModeFigures::KeptScores; ++i) {
                EXPECT_EQ(view->BarHeight(i), 0.0F) << what << ": bar " << i;
            }
            return;
        }
        // The highest score sets the scale for the others, so it must be above zero. Among equal
        // scores the first is taken, which makes no difference to the height.
        const auto highest = std::max_element(scores.begin(), scores.end());
        const auto top = static_cast<std::size_t>(highest - scores.begin());
        const float full = view->BarHeight(top);
        EXPECT_GT(full, 150.0F) << what << ": the highest fills the chart";
        // One picture is taken for all bars, so they are compared within the same frame.
        const Engine::PixelImage pixels = world.Pixels();
        const int fullPixels = BarPixels(pixels, fmt::format("Bar_{}", top));
        EXPECT_GT(fullPixels, 20) << what;
        // Goes through all the places of the chart, not just the scores: places beyond the last
        // score must have height 0.
        for (std::size_t i = 0; i < Profile::ModeFigures::KeptScores; ++i) {
            const float share = i < scores.size() ? static_cast<float>(scores[i]) / static_cast<float>(*highest) : 0.0F;
            // A played game keeps a bar of at least 3 units, even with a score of 0. For the
            // scores 300, 0 and 150 and a full height of 160, the bars are 160, 3 and 80.
            const float expected = i < scores.size() ? std::max(3.0F, full * share) : 0.0F;
            EXPECT_NEAR(view->BarHeight(i), expected, 0.01F) << what << ": bar " << i;
            // Bars at the minimum height no longer follow their share, so their pixels are not
            // compared. For the others, two pixels either way allow for rounding at the edges.
            if (i < scores.size() && full * share > 3.0F) {
                EXPECT_NEAR(BarPixels(pixels, fmt::format("Bar_{}", i)), static_cast<float>(fullPixels) * share, 2.0F)
                    << what << ": the drawn bar " << i;
            }
        }
    }

    // Built from the parameter before SetUp runs; gtest has the parameter ready by then.
    GameWindowsWorld world{std::get<1>(GetParam()).Width, std::get<1>(GetParam()).Height};
};

TEST_P(StatisticsWindow, TheMenuOpensTheFiguresOfEachModeAndKindWithTheirChart) {
    const std::string code = world.Root().LocaleService().CurrentCode();
    // The thousands mark comes from the language itself, so the expected texts are written the way
    // the window should write them.
    const std::string group = world.Root().LocaleService().GetString("number_group");
    // Endless scores that rise as the player learns, one far above the rest.
    std::vector<std::int32_t> endless;
    for (int i = 0; i < 34; ++i) {
        // The spread term stays below 2600, so the game at i = 20, with its extra 123456, is the
        // highest by far. It makes the other bars short and tests the scale of the chart.
        endless.push_back(i * 900 + (i * 7919) % 2600 + (i == 20 ? 123456 : 0));
    }
    Played(GamePlay::GameMode::Endless(), endless);
    Played(GamePlay::GameMode::Stage(), {300, 0, 150});
    // Relaxed games in a mode that also has ranked ones, so figures of the two kinds that got
    // mixed would show.
    Played(GamePlay::GameMode::Endless(), {50, 80}, true);
    Played(GamePlay::GameMode::Daily(), {410, 520});
    // Ranked tries yesterday and today: two days in a row.
    Tessera::Services::DailyChallenge& daily = world.Root().DailyChallenge();
    const GamePlay::DailyDate today = daily.Today();
    // Yesterday comes first, then today, so the tries arrive in the order they would be played.
    // Each one is begun before its score is reported.
    for (const auto& [back, score] : {std::pair{1, 410}, std::pair{0, 520}}) {
        daily.Records().BeginTry(today.AddDays(-back), today.AddDays(-back), false);
        daily.Records().Report(score, true, false, "");
    }

    world.Click("ButtonStatistics");
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::Statistics()));
    world.Seconds(0.5);
    const auto& statistics = world.Root().UserProfile().Statistics();
    // A null Mode or Kind leaves that choice as the tab before set it. The entries therefore
    // depend on their order: "stage_assisted" clicks just the kind and counts on "stage" having
    // chosen the mode.
    struct Tab {
        const char* Name;
        const char* Mode;
        const char* Kind;
        const GamePlay::IGameMode& Shown;
        GameKind ShownKind;
    };
    const Tab tabs[] = {
        {"endless", nullptr, nullptr, GamePlay::GameMode::Endless(), GameKind::Ranked},
        {"stage", "Mode_1", nullptr, GamePlay::GameMode::Stage(), GameKind::Ranked},
        {"stage_assisted", nullptr, "Kind_2", GamePlay::GameMode::Stage(), GameKind::Assisted},
        {"endless_relaxed", "Mode_0", "Kind_1", GamePlay::GameMode::Endless(), GameKind::Relaxed},
        {"daily", "Mode_2", "Kind_0", GamePlay::GameMode::Daily(), GameKind::Ranked},
    };
    const auto [width, height] = std::get<1>(GetParam());
    for (const Tab& tab : tabs) {
        if (tab.Mode) {
            world.Click(tab.Mode);
        }
        if (tab.Kind) {
            world.Click(tab.Kind);
        }
        world.Frame();
        // The expected values come from the profile's own figures, so this loop tests that the
        // window shows the right set; fixed numbers are checked after it.
        const Profile::ModeFigures& figures = statistics.Figures(tab.Shown.Name(), tab.ShownKind);
        EXPECT_EQ(Value("stats_games"), UI::UIStatisticsController::Number(figures.GamesPlayed, group)) << tab.Name;
        EXPECT_EQ(Value("stats_merges"), UI::UIStatisticsController::Number(figures.Merges, group)) << tab.Name;
        EXPECT_EQ(Named("ChartEmpty").IsActiveSelf(), figures.LastScores.empty()) << tab.Name;
        // Compares addresses, which needs GameMode to return the same object for a mode on each
        // call.
        const bool isDaily = &tab.Shown == &GamePlay::GameMode::Daily();
        EXPECT_EQ(Named("Value_stats_streak").IsActiveSelf(), isDaily) << tab.Name << ": only the daily tab has a streak";
        if (isDaily) {
            EXPECT_EQ(Value("stats_streak"), "2");
        }
        ExpectBars(figures.LastScores, tab.Name);
        ExpectLaidOut(fmt::format("{} {} {}x{}", code, tab.Name, width, height));
        world.Screenshot(fmt::format("statistics_{}_{}_{}x{}.png", tab.Name, code, width, height));
    }
    // The whole figures of the first tab, as the player's language writes them.
    world.Click("Mode_0");
    world.Click("Kind_0");
    world.Frame();
    // Just the 34 ranked games; the two relaxed ones in the same mode must not be counted.
    EXPECT_EQ(Value("stats_games"), "34");
    // The game at i = 20: 18000 + 123456 + 2380 = 143836, grouped with the language's mark.
    EXPECT_EQ(Value("stats_best"), UI::UIStatisticsController::Number(20 * 900 + 123456 + 20 * 7919 % 2600, group));
    // Merges add up over the games: 34 times 4321 is 146914.
    EXPECT_EQ(Value("stats_merges"), UI::UIStatisticsController::Number(34 * 4321, group));
    // The chart's top is labelled with its highest score, here the same game as the best one.
    EXPECT_EQ(Named("ChartTop").GetComponent<Engine::Label>()->Text(),
              UI::UIStatisticsController::Number(20 * 900 + 123456 + 20 * 7919 % 2600, group));

    world.PressBack();
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::Statistics())) << "the back key closes it";
}

INSTANTIATE_TEST_SUITE_P(Screens, StatisticsWindow,
                         ::testing::Combine(::testing::Values("English", "German", "Japanese"),
                                            ::testing::Values(Screen{450, 800}, Screen{1080, 1920})),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, Screen>>& shown) {
                             // Gives names such as German_450x800, which keep to the characters
                             // gtest allows.
                             return fmt::format("{}_{}x{}", std::get<0>(shown.param), std::get<1>(shown.param).Width,
                                                std::get<1>(shown.param).Height);
                         });

// Every caption and value whole in each of the twelve languages, on the small screen.
TEST(StatisticsLanguages, EveryTextFitsInEachLanguage) {
    for (const auto& language : Locale::LocaleService::SupportedLanguages) {
        // A new world for each language, because the language is chosen at boot; it is torn down
        // at the end of the pass.
        GameWindowsWorld world{450, 800};
        ASSERT_TRUE(world.IsStarted());
        world.Boot(Ads::AdsNetworkChoice::House, std::string(language.Name));
        // Very large figures make the values as wide as they are likely to get: the merges are the
        // largest signed 32-bit number and the time is 100 hours. The game is finished before the
        // window opens, so the window shows it.
        world.Root().UserProfile().Statistics().Play(GamePlay::GameMode::Endless().Name(), false) =
            GameRecord{.Score = 2147483, .Seconds = 360000.0, .Merges = 2147483647, .LongestChain = 99, .HighestPiece = 99};
        world.Root().UserProfile().Statistics().Finish(GamePlay::GameMode::Endless().Name());
        world.Click("ButtonStatistics");
        world.Seconds(0.5);
        ASSERT_TRUE(world.IsOpen(UI::WindowTypes::Statistics())) << language.Code;
        std::vector<Engine::Label*> labels;
        world.Get("UIStatisticsView").GetComponentsInChildren<Engine::Label>(labels);
        int measured = 0;
        for (const Engine::Label* label : labels) {
            const auto layout = label->Measure();
            if (!layout || label->Text().empty()) {
                continue;
            }
            ++measured;
            EXPECT_TRUE(layout->Fits && !layout->IsTruncated)
                << language.Code << ": \"" << label->Text() << "\" does not fit " << label->GetGameObject().Name();
        }
        // Guards against a pass in which hardly any label was measured, as in the layout check
        // above.
        EXPECT_GE(measured, 20) << language.Code;
    }
}

TEST(StatisticsNumbers, AreGroupedByThousandsWithTheLanguagesMark) {
    // The cases lie on both sides of the first mark, 999 and 1000, and include one with two marks.
    // The separator is a string, not a single character, because the no-break space takes more
    // than one byte in UTF-8.
    const struct {
        std::int64_t Value;
        const char* Separator;
        const char* Written;
    } cases[] = {
        {0, ",", "0"}, {999, ",", "999"}, {1000, ",", "1,000"}, {123456, ".", "123.456"}, {1234567, "\u00a0", "1\u00a0234\u00a0567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UI::UIStatisticsController::Number(c.Value, c.Separator), c.Written) << c.Value;
    }
}

}  // namespace
}  // namespace Tessera::Tests
