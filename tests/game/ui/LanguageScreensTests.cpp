/*
 * Boots the whole game on a headless platform in one of seven languages, brings up its windows one
 * after another and checks that the localized labels in them fit. The language goes in at boot;
 * the windows then open by clicks, the back key or messages on the bus, and the world is stepped
 * for a while before the labels are measured and a screenshot is taken. Two smaller groups of
 * tests cover where the language comes from: a pick in the menu, which must reach the preferences,
 * and the start, which weighs the command line, the remembered choice and the system's list.
 */
#include "engine/platform/ISystemLocale.h"
#include "engine/render/PixelImage.h"
#include "engine/text/FontFace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/locale/LocaleService.h"
#include "game/locale/LocalizedItem.h"
#include "game/messages/Messages.h"
#include "game/profile/PreferencesStorage.h"
#include "game/replay/IReplayService.h"
#include "game/services/DailyChallenge.h"
#include "game/services/SaveFailureNotice.h"
#include "game/ui/DailyResultUIModel.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

// The main menu and the pause window in the languages that run longest or
// need their own faces, on a phone's screen: every translated text fits its
// box and is drawn where its label is.

namespace Tessera::Tests {
namespace {

using Locale::LocaleService;

// One row of the language table at the end of the suite.
struct ScreenLanguage {
    // The language as the boot takes it, and the name gtest shows for the case.
    const char* Name;
    // What the locale service must answer after the boot. It also ends the screenshot names, so
    // the pictures of two languages do not collide.
    const char* Code;
    // The face its texts must be set in; none for the Latin and Cyrillic face.
    std::optional<Engine::FontFace> Face;
};

// gtest builds this fixture anew for each pairing of a test and a language, so a window left open
// by one case cannot reach the next.
class LanguageScreens : public ::testing::TestWithParam<ScreenLanguage> {
protected:
    // A fatal failure in here keeps gtest from running the test body, so the bodies can rely on a
    // booted menu in the right language.
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.Boot(Ads::AdsNetworkChoice::House, GetParam().Name);
        // Without this check a boot that fell back to another language would still measure texts
        // that fit, and the case would pass for the wrong language.
        ASSERT_EQ(world.Root().LocaleService().CurrentCode(), GetParam().Code);
    }

    // Every translated text shown under the object is laid out whole in its box.
    void ExpectTextsFit(const std::string& root, const std::string& what) {
        // Works from the LocalizedItem components under the named object. A label without one is
        // not looked at, so a text set directly by code does not count here.
        std::vector<Locale::LocalizedItem*> items;
        world.Get(root).GetComponentsInChildren<Locale::LocalizedItem>(items);
        int measured = 0;
        for (const Locale::LocalizedItem* item : items) {
            const auto* label = item->GetGameObject().GetComponent<Engine::Label>();
            // Both an item with no label beside it and a label that has no layout end up as
            // nullopt here and are passed over below.
            const auto layout = label ? label->Measure() : std::nullopt;
            if (!layout) {
                continue;
            }
            // Counted so that the check cannot pass by measuring nothing, as it would if the view
            // were still empty or its labels had no layout.
            ++measured;
            // Both conditions are needed: a text cut short to get into its box may fit, yet it is
            // not whole. The expectation is not fatal, so one run reports all the texts that are
            // too long.
            EXPECT_TRUE(layout->Fits && !layout->IsTruncated) << fmt::format("{} {}: \"{}\" ({}) does not fit {}", GetParam().Code, what,
                                                                             label->Text(), item->StringId(), item->GetGameObject().Name());
        }
        EXPECT_GE(measured, 2) << what;
    }

    // Near-white pixels (the captions' ink) inside an object's box.
    int InkPixels(const std::string& name) {
        // Takes the current picture and the object's box, then counts the pixels one by one.
        // Nothing clips the box to the picture, so the object has to lie wholly on the screen.
        const Engine::PixelImage pixels = world.Pixels();
        const PixelBox box = world.Box(world.Get(name));
        int count = 0;
        // The box measures upwards from the bottom of the screen and the picture counts its rows
        // from the top, so the edges are flipped. In a picture 1334 high, a box with Top 400 and
        // Bottom 300 covers rows 934 to 1033.
        for (int y = pixels.Height - static_cast<int>(box.Top); y < pixels.Height - static_cast<int>(box.Bottom); ++y) {
            for (int x = static_cast<int>(box.Left); x < static_cast<int>(box.Right); ++x) {
                const std::uint32_t pixel = pixels.At(x, y);
                // All three colour bytes must be above 235 and the top byte is ignored. 0xFFF0F0F0
                // counts, since each byte is 240; 0xFFEBFFFF does not, since its first colour is
                // exactly 235.
                count += ((pixel >> 16) & 0xFF) > 235 && ((pixel >> 8) & 0xFF) > 235 && (pixel & 0xFF) > 235 ? 1 : 0;
            }
        }
        return count;
    }

    GameWindowsWorld world{750, 1334, true};
};

// Measures the theatre twice: while a recorded run plays, and after the player has taken the run
// over.
TEST_P(LanguageScreens, TheReplayTheatreShowsEveryTextWhole) {
    const std::string code = GetParam().Code;
    // Fatal, because the theatre measured below is there only while a replay runs.
    ASSERT_TRUE(world.Root().ReplayManager().Play(std::filesystem::path(TESSERA_REPLAY_CORPUS) / "endless-boosters.rec"));
    world.Seconds(1.0);
    ExpectTextsFit("UITheatreView", "theatre");
    world.Screenshot(fmt::format("theatre_{}.png", code));
    world.Click("ButtonPlayOn");
    world.Seconds(0.5);
    // The practice's note in place of the clock, and the title over it.
    ASSERT_NE(world.Find("TextPractice"), nullptr);
    // The view keeps its name when the player takes over, and only its contents change. The fatal
    // check above is what proves that the second state, and not the first one again, is being
    // measured.
    ExpectTextsFit("UITheatreView", "theatre, playing on");
    world.Screenshot(fmt::format("theatre_practice_{}.png", code));
}

// Goes through the two states of the review in turn: the wait while it works, then one of the
// drops it lists.
TEST_P(LanguageScreens, TheCoachsReviewInTheTheatreShowsEveryTextWhole) {
    const std::string code = GetParam().Code;
    ASSERT_TRUE(world.Root().ReplayManager().Play(std::filesystem::path(TESSERA_REPLAY_CORPUS) / "endless-continue.rec"));
    world.Seconds(0.5);
    world.Click("ButtonReview");
    // Just two frames, so that the text shown during the work is caught before the results take
    // its place.
    world.Frames(2);
    ASSERT_NE(world.Find("TextReviewing"), nullptr);
    ExpectTextsFit("UITheatreView", "the review at work");
    // Looks for the first listed drop after each step and stops as soon as it is there; if it
    // shows up after three steps, the other 27 are not spent. Running out of steps is no failure
    // in itself: that is left to the click and the check that follow.
    for (int second = 0; second < 30 && !world.Find("ButtonDrop0"); ++second) {
        world.Seconds(1.0);
    }
    world.Click("ButtonDrop0");
    world.Seconds(0.5);
    ASSERT_NE(world.Find("TextPlayed"), nullptr);
    ExpectTextsFit("UITheatreView", "a reviewed drop");
    world.Screenshot(fmt::format("theatre_review_{}.png", code));
}

// Starts from the menu that the boot left open and reaches the pause window the way a player does,
// through a stage game.
TEST_P(LanguageScreens, TheMenuAndThePauseWindowShowEveryTextWholeInTheFaceOfTheLanguage) {
    const std::string code = GetParam().Code;
    world.Seconds(0.5);
    ExpectTextsFit("UIMainMenuView", "main menu");
    world.Screenshot(fmt::format("main_menu_{}.png", code));

    // The play button's caption is drawn, and only by its text.
    Engine::GameObject& caption = *world.Get("ButtonPlayStage").FindChild("Text");
    // The button may have near-white pixels of its own, so it is counted with and without its
    // caption and only the difference is judged. Counts of 900 and 250 would leave 650 for the
    // text, well above the 300 asked for.
    const int withText = InkPixels("ButtonPlayStage");
    caption.SetActive(false);
    // The frame between hiding and counting lets the second count see a picture without the
    // caption.
    world.Frame();
    const int without = InkPixels("ButtonPlayStage");
    caption.SetActive(true);
    EXPECT_GT(withText - without, 300) << code;
    for (const Engine::FontFace face :
         {Engine::FontFace::NotoSansJP, Engine::FontFace::NotoSansKR, Engine::FontFace::NotoSansSC, Engine::FontFace::NotoSansTC}) {
        // A face must be loaded exactly when it is the language's own. For Korean that is
        // NotoSansKR and none of the other three; for German, Face is empty and equals none of
        // them, so all four must be absent.
        EXPECT_EQ(world.Presentation().Fonts().IsFaceLoaded(face), GetParam().Face == face) << code << ": " << Engine::FontFileName(face);
    }

    world.Click("ButtonPlayStage");
    world.Seconds(0.5);
    // In a running game the back key opens the pause window.
    world.PressBack();
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::PausePanel()));
    world.Seconds(0.5);
    ExpectTextsFit("UIPausePanelView", "pause");
    // The column of buttons says its captions at one size.
    std::vector<int> sizes;
    // Measure gives the size the text was really laid out at, which may differ between captions of
    // different length. It is read without a check, so these three labels must be on screen and
    // laid out.
    for (const char* button : {"ButtonResume", "ButtonRestart", "ButtonHome"}) {
        sizes.push_back(world.Get(button).FindChild("Text")->GetComponent<Engine::Label>()->Measure()->FontSize);
    }
    // Compares with three copies of the first size: 28, 28, 28 passes and 28, 28, 26 does not.
    EXPECT_EQ(sizes, std::vector<int>(3, sizes.front())) << code;
    world.Screenshot(fmt::format("pause_{}.png", code));
}

// Every pop-up around a game, opened over the menu once its controls have arrived.
TEST_P(LanguageScreens, EveryPopUpSaysItsTextsWhole) {
    // Builds one table of windows first, from three sources, and then runs them all through the
    // same loop in one world.
    const std::string code = GetParam().Code;
    const auto& config = world.Root().GamePlayConfig();
    // Today's ranked try, played: the result shows its rank and streak.
    Services::DailyChallenge& daily = world.Root().DailyChallenge();
    daily.Records().BeginTry(daily.Today(), daily.Today(), false);
    daily.Records().Report(1234, true, false, "");
    // Name labels failures and screenshots, so it has to differ between rows that share a View.
    // View is the object whose texts are measured.
    struct PopUp {
        const char* Name;
        const char* View;
        std::shared_ptr<const Common::BaseWindowModel> Model;
        // Seconds to wait between opening and measuring. Some windows bring in their controls
        // late, hence 5.5 for the adverts and the win against 0.5 for most others.
        double Settle;
    };
    // The models are made here but published only in the loop below. No button in these windows is
    // pressed; they are closed by message, so nothing has to stand behind the buttons.
    const PopUp popUps[] = {
        {"ads", "UIAdsPanelView", std::make_shared<::UI::Model::UIAdsModel>(GamePlay::GameMode::Endless()), 5.5},
        {"game_over", "UIGameOverView", std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Stage(), 3, 40, 120), 0.5},
        {"game_over_endless", "UIGameOverView", std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Endless(), 3, 40, 120),
         0.5},
        {"win", "UIWinPanel",
         std::make_shared<::UI::Model::LevelUpUIModel>(GamePlay::GameMode::Stage(), 1, 2, Common::ConsumablePair{"Froze", 2}), 5.5},
        {"offer", "UIOfferView", std::make_shared<::UI::Model::UIOfferModel>(config.FrozeConsumable(), 1550), 2.0},
        {"continue", "UIContinueGameView", std::make_shared<::UI::Model::ContinueGameUIModel>(GamePlay::GameMode::Endless()), 0.5},
        {"rate", "RatePanel", std::make_shared<::UI::Model::RateUsUiModel>(nullptr), 0.5},
        {"settings", "UISettingsView", std::make_shared<::UI::Model::SettingsUIModel>(), 0.5},
        {"continue_daily", "UIContinueGameView", std::make_shared<::UI::Model::ContinueGameUIModel>(GamePlay::GameMode::Daily()), 0.5},
        {"daily_result", "UIDailyResultView",
         std::make_shared<::UI::Model::DailyResultUIModel>(world.Root().DailyChallenge().Today(), Profile::DailyTryKind::Ranked, 98765,
                                                           Replay::ActionRecording{}),
         0.5},
        {"daily_practice", "UIDailyResultView",
         std::make_shared<::UI::Model::DailyResultUIModel>(world.Root().DailyChallenge().Today(), Profile::DailyTryKind::Practice, 98765,
                                                           std::nullopt),
         0.5},
        {"daily_calendar", "UIDailyCalendarView", std::make_shared<Common::BaseWindowModel>(UI::WindowTypes::DailyCalendar(), 0, false),
         0.5},
        {"quit", "UIMessage",
         std::make_shared<::UI::Model::MessageWindowModel>(
             "quit_title", "quit_text",
             std::vector<::UI::Model::MessageWindowModel::ButtonData>{{"quit_yes", nullptr}, {"quit_no", nullptr}}),
         0.5},
    };
    // Copied into a vector because the rows for failed saves and shared runs are added in loops.
    // The copies share their models with the array.
    std::vector<PopUp> allPopUps(std::begin(popUps), std::end(popUps));
    // Each reason the data folder can give for a failed save.
    for (const int failure : {EROFS, ENOSPC, ENOTDIR, EIO}) {
        // The text's id doubles as the row's name, so a failure says which reason it was. The row
        // keeps the bare pointer, which must therefore stay valid until the last loop has run.
        const char* text = SaveFailureNotice::TextIdOf(std::error_code(failure, std::generic_category()));
        allPopUps.push_back({text, "UIMessage",
                             std::make_shared<::UI::Model::MessageWindowModel>(
                                 SaveFailureNotice::TitleId, text,
                                 std::vector<::UI::Model::MessageWindowModel::ButtonData>{{SaveFailureNotice::ButtonId, nullptr}}),
                             0.5});
    }
    // The windows of a shared run: verified, refused, nothing pasted, shared as a code and as a link.
    const auto runMessage = [](const char* header, const char* text, std::vector<std::string> values) {
        return std::make_shared<::UI::Model::MessageWindowModel>(
            header, text, std::vector<::UI::Model::MessageWindowModel::ButtonData>{{"run_ok", nullptr}}, std::move(values));
    };
    const std::string link = "tessera-game.example.org/…#run=AxVXLc9s…";
    // The dated text takes two values, the undated one and the link take one, and the remaining
    // four take none.
    for (const auto& [name, header, text, values] :
         std::vector<std::tuple<const char*, const char*, const char*, std::vector<std::string>>>{
             {"run_verified", "run_verified_title", "run_verified_dated_text", {"123456", "2027-01-04"}},
             {"run_verified_undated", "run_verified_title", "run_verified_text", {"123456"}},
             {"run_refused", "run_refused_title", "run_refused_text", {}},
             {"run_no_code", "run_refused_title", "run_no_code_text", {}},
             {"run_code_copied", "run_shared_title", "run_code_copied_text", {}},
             {"run_link_copied", "run_shared_title", "run_link_copied_text", {link}},
             {"run_not_copied", "run_shared_title", "run_not_copied_text", {}},
         }) {
        // The list being walked is a temporary that ends with this loop. The rows can outlive it
        // because their names point to string literals and the values are copied into the call.
        allPopUps.push_back({name, "UIMessage", runMessage(header, text, values), 0.5});
    }
    // One window at a time: open, settle, measure, capture, close. Several rows share a view,
    // UIMessage above all, and views are found by name, so the old window must be gone before the
    // next one opens.
    for (const PopUp& popUp : allPopUps) {
        world.Bus().Publish<Messages::UIOpenWindowMessage>(popUp.Model);
        world.Seconds(popUp.Settle);
        // Fatal, since measuring a view that did not open would say nothing useful; the row's name
        // tells which window was missing.
        ASSERT_TRUE(world.IsOpen(popUp.Model->TypeWindow())) << popUp.Name;
        ExpectTextsFit(popUp.View, popUp.Name);
        world.Screenshot(fmt::format("{}_{}.png", popUp.Name, code));
        world.Bus().Publish<Messages::UICloseWindowMessage>(popUp.Model->TypeWindow(), Common::WindowResult::Undefined);
        // Gives the closed window a frame to go away before the next row is published.
        world.Frame();
    }

    // The house's rewarded video, counting down and then done.
    world.Bus().Publish<Messages::InsufficientResourcesMessage>("Froze", 1, "get_Froze");
    // Measured one second in, while the count runs, and once more after six seconds in all, when
    // the reward has been earned.
    world.Seconds(1.0);
    ExpectTextsFit("HouseRewardedView", "rewarded video");
    world.Screenshot(fmt::format("rewarded_{}.png", code));
    world.Seconds(5.0);
    ExpectTextsFit("HouseRewardedView", "rewarded video earned");
}

// Four tests in seven languages make 28 cases. They are named after Name rather than Code because
// gtest does not accept the hyphen of a code such as ZH-S in a test name.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreens,
                         ::testing::Values(ScreenLanguage{"English", "EN", std::nullopt}, ScreenLanguage{"German", "DE", std::nullopt},
                                           ScreenLanguage{"Russian", "RU", std::nullopt},
                                           ScreenLanguage{"Japanese", "JA", Engine::FontFace::NotoSansJP},
                                           ScreenLanguage{"Korean", "KO", Engine::FontFace::NotoSansKR},
                                           ScreenLanguage{"ChineseSimplified", "ZH-S", Engine::FontFace::NotoSansSC},
                                           ScreenLanguage{"ChineseTraditional", "ZH-T", Engine::FontFace::NotoSansTC}),
                         [](const ::testing::TestParamInfo<ScreenLanguage>& language) { return std::string(language.param.Name); });

// The world is only started here and not booted, so the test itself decides how the game comes up.
class LanguageChoice : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)"; }

    // Follows the button's child called Text to its label without checking on the way, so the
    // button must exist and have such a child.
    std::string Caption(const std::string& button) { return world.Get(button).FindChild("Text")->GetComponent<Engine::Label>()->Text(); }

    GameWindowsWorld world{750, 1334};
};

TEST_F(LanguageChoice, APickFromTheMenuChangesEveryShownTextAtOnceAndIsKeptForTheNextStart) {
    // Booted with no language asked for; the check on the next line makes sure the menu begins in
    // English, or the change to German would prove nothing.
    world.Boot();
    ASSERT_EQ(Caption("ButtonPlayStage"), "STAGE");
    world.Click("ButtonLanguage");
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::Language()));
    world.Seconds(0.5);
    // The entries are written in their own languages, whatever the menu speaks at the moment.
    EXPECT_EQ(Caption("Language_DE"), "Deutsch");
    EXPECT_EQ(Caption("Language_ZH-T"), "繁體中文");
    // The mark on the chosen entry is a different sprite. English's sprite is kept while English
    // is in effect, and later serves to recognise the mark on German.
    const auto face = [this](const char* button) { return world.Get(button).GetComponent<Engine::Image>()->GetSprite(); };
    const auto chosenFace = face("Language_EN");
    EXPECT_NE(face("Language_DE"), chosenFace) << "the language in effect is marked";
    world.Screenshot("language_choice.png");

    // No time is stepped between this click and the checks after it, so the window must have
    // closed and the menu changed by the time the click returns.
    world.Click("Language_DE");
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::Language()));
    EXPECT_EQ(Caption("ButtonPlayStage"), "STUFEN") << "the menu behind says it at once";
    EXPECT_EQ(world.Get("Caption").GetComponent<Engine::Label>()->Text(), "BESTWERTE");
    // What is kept is the language's name, not its code DE; the start reads the same key back.
    EXPECT_EQ(world.Preferences().GetString(Storages::PreferencesStorage::LanguageKey), "German");

    // The back key on the choice closes it and keeps the language.
    world.Click("ButtonLanguage");
    world.Seconds(0.5);
    // The mark has moved: German now wears the sprite that English had, and English has lost it.
    EXPECT_EQ(face("Language_DE"), chosenFace);
    EXPECT_NE(face("Language_EN"), chosenFace);
    world.PressBack();
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::Language()));
    EXPECT_EQ(world.Root().LocaleService().CurrentLanguage(), "German");
}

// The system's languages as a device in that country reports them.
class FakeSystemLocale final : public Engine::ISystemLocale {
public:
    // Hands back the given list unchanged, in its order of preference; an empty list stands for a
    // system that reports no language.
    explicit FakeSystemLocale(std::vector<Engine::PreferredLocale> locales) : _locales(std::move(locales)) {}
    std::vector<Engine::PreferredLocale> PreferredLocales() const override { return _locales; }

private:
    std::vector<Engine::PreferredLocale> _locales;
};

TEST(StartLanguage, TheCommandLineOutranksTheRememberedChoiceWhichOutranksTheSystem) {
    // An empty Remembered or Asked means that source has nothing to say.
    struct Case {
        std::vector<Engine::PreferredLocale> System;
        std::string Remembered;
        std::string Asked;
        std::string Code;
    };
    // Without a choice, the system's list is tried in order: nl is passed over and fr gives FR,
    // while an unknown language or an empty list ends at EN. A remembered Korean beats the
    // system's German, but a remembered Klingon is no known language and leaves German in effect.
    // In the last row all three speak and the one asked for wins.
    const Case cases[] = {
        {{{"de", "DE"}}, "", "", "DE"},
        {{{"nl", "BE"}, {"fr", "BE"}}, "", "", "FR"},
        {{{"xx", ""}}, "", "", "EN"},
        {{}, "", "", "EN"},
        {{{"de", "DE"}}, "Korean", "", "KO"},
        {{{"de", "DE"}}, "Klingon", "", "DE"},
        {{{"de", "DE"}}, "Korean", "Spanish(LATAM)", "ES_LA"},
    };
    for (const Case& test : cases) {
        // The language is settled during the boot, so each row needs a world of its own.
        GameWindowsWorld world{450, 800};
        ASSERT_TRUE(world.IsStarted());
        // Has to be written before the boot, which reads it. With nothing to remember the key is
        // left alone, as it is for a player who has not chosen yet.
        if (!test.Remembered.empty()) {
            world.Preferences().SetString(Storages::PreferencesStorage::LanguageKey, test.Remembered);
        }
        // The options take only its address, so it has to stay alive through the boot.
        const FakeSystemLocale system(test.System);
        FSM::Bootstrapper::Options options;
        options.Root.Language = test.Asked;
        options.Root.SystemLocale = &system;
        // Named through PlayWorld because this Boot takes the full options, which carry the asked
        // language and the fake system.
        world.PlayWorld::Boot(std::move(options));
        EXPECT_EQ(world.Root().LocaleService().CurrentCode(), test.Code) << test.Remembered << " " << test.Asked;
    }
}

}  // namespace
}  // namespace Tessera::Tests
