/*
 * Checks which button names the mirror reports to an announcer and that a press coming back from
 * the announcer acts on the right window. A fake announcer is handed to a mirror object placed in
 * a booted game; it keeps each list it receives and holds one queued press until the mirror takes
 * it. The tests open and close windows, let time pass, and compare the latest list with the
 * captions expected in the language chosen at boot.
 */
#include "engine/platform/IAnnouncer.h"
#include "engine/scene/GameObject.h"
#include "game/flow/GameRoot.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/ui/WindowButtonsMirror.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The window on top's buttons as assistive technology gets them: by their
// captions in the player's language, and pressed through it.

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;

// Keeps what it is told and hands over the presses a test queues.
class ButtonsAnnouncer final : public Engine::IAnnouncer {
public:
    void Announce(std::string_view /*text*/) override {}
    void DescribeGrid(const Engine::AccessibleGrid& /*grid*/) override {}
    // Appends instead of replacing: the last entry is the current list, and an empty vector means
    // that the mirror never described anything.
    void DescribeButtons(const std::vector<std::string>& names) override { Described.push_back(names); }
    // Hands over a queued press once. Reading resets the index to -1, so setting Pressed to 1
    // gives 1 on the first call and -1 on the next, however often the mirror asks.
    int TakePressedButton() override {
        const int index = Pressed;
        Pressed = -1;
        return index;
    }
    bool IsMirroringButtons() const override { return IsMirroring; }

    std::vector<std::vector<std::string>> Described;
    // Counts from 0 in the order of the described names; -1 means that no press is waiting.
    int Pressed = -1;
    bool IsMirroring = true;
};

// A language and the captions expected on the game over window. The lists are compared as whole
// vectors, so order matters, and a missing or extra name fails.
struct Case {
    const char* Language;
    std::vector<std::string> GameOver;
};

class WindowButtonsMirrorTest : public ::testing::TestWithParam<Case> {};

TEST_P(WindowButtonsMirrorTest, TheWindowOnTopsButtonsAreNamedInThePlayersLanguageAndPressedThroughIt) {
    GameWindowsWorld world{750, 1334};
    ASSERT_TRUE(world.IsStarted());
    world.Boot(Ads::AdsNetworkChoice::House, GetParam().Language);
    ButtonsAnnouncer announcer;
    world.World().CreateGameObject("Mirror").AddComponent<UI::WindowButtonsMirror>(announcer, world.Root().LocaleService());
    MessageRecorder recorder(world.Bus());
    recorder.Record<Msg::GameOverMessage>();

    world.Seconds(0.2);
    // The menu has to be described before the next window opens; otherwise the later comparison
    // would not show that the list changed from one window to the other.
    ASSERT_FALSE(announcer.Described.empty()) << "the menu's buttons";
    world.Bus().Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Stage(), 1, 10, 100));
    world.Seconds(0.4);
    ASSERT_FALSE(announcer.Described.empty());
    EXPECT_EQ(announcer.Described.back(), GetParam().GameOver) << "the game over's buttons only, not the menu's under it";

    announcer.Pressed = 1;  // the second: home
    world.Seconds(0.4);
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::GameOver()));
    // Asserted before Last is dereferenced, and it also shows that the single queued press ended
    // the game only once.
    ASSERT_EQ(recorder.All<Msg::GameOverMessage>().size(), 1U);
    EXPECT_FALSE(recorder.Last<Msg::GameOverMessage>()->IsRestart());
    ASSERT_FALSE(announcer.Described.empty());
    EXPECT_NE(announcer.Described.back(), GetParam().GameOver) << "the buttons follow the window on top";
}

// A button that shows only an icon is named in the player's language too,
// as every captioned one is: the menu's, the settings window's and the pause window's.
TEST(WindowButtonsMirrorIcons, IconButtonsAreNamedInThePlayersLanguage) {
    struct WindowWords {
        const char* Language;
        std::vector<std::string> Menu;
        std::vector<std::string> Settings;
        std::vector<std::string> Pause;
    };
    // Each list follows the order in which the mirror reports the buttons, so moving a button in a
    // window changes the expectation here for both languages.
    const WindowWords cases[] = {
        {"English",
         {"STAGE", "ENDLESS", "DAILY", "Daily calendar", "Sound", "Music", "Remove ads", "Language", "How to play", "Settings",
          "Statistics", "Open run"},
         {"Sound", "Music", "Reduced motion", "Relaxed pace", "Vibration", "Shapes on pieces", "High contrast", "Text size", "Language",
          "Close"},
         {"RESUME", "RESTART", "HOME", "Hint", "Sound", "Music", "Settings"}},
        {"German",
         {"STUFEN", "ENDLOS", "TÄGLICH", "Tageskalender", "Töne", "Musik", "Werbung entfernen", "Sprache", "Spielanleitung",
          "Einstellungen", "Statistik", "Lauf öffnen"},
         {"Töne", "Musik", "Weniger Bewegung", "Ruhiges Tempo", "Vibration", "Formen auf Steinen", "Hoher Kontrast", "Textgröße", "Sprache",
          "Schließen"},
         {"WEITER", "NEUSTART", "MENÜ", "Tipp", "Töne", "Musik", "Einstellungen"}},
    };
    for (const WindowWords& test : cases) {
        SCOPED_TRACE(test.Language);
        // A new world for each language, since the language is given at boot and the window steps
        // below start from the menu.
        GameWindowsWorld world{750, 1334};
        ASSERT_TRUE(world.IsStarted());
        world.Boot(Ads::AdsNetworkChoice::House, test.Language);
        ButtonsAnnouncer announcer;
        world.World().CreateGameObject("Mirror").AddComponent<UI::WindowButtonsMirror>(announcer, world.Root().LocaleService());
        world.Seconds(0.4);
        ASSERT_FALSE(announcer.Described.empty());
        EXPECT_EQ(announcer.Described.back(), test.Menu);
        world.Click("ButtonSettings");
        world.Seconds(0.5);
        EXPECT_EQ(announcer.Described.back(), test.Settings);
        // Back closes the settings, which puts the menu on top again so that its stage button can
        // be clicked.
        world.PressBack();
        world.Click("ButtonPlayStage");
        world.Seconds(0.5);
        // During a stage the back key opens the pause window, which is how the third list is
        // reached.
        world.PressBack();
        world.Seconds(0.5);
        EXPECT_EQ(announcer.Described.back(), test.Pause);
    }
}

// Where the buttons reach no assistive technology (the desktop), the mirror
// neither looks for them nor takes presses.
TEST(WindowButtonsMirrorElsewhere, WhereNothingMirrorsTheButtonsNoneAreLookedForOrPressed) {
    GameWindowsWorld world{750, 1334};
    ASSERT_TRUE(world.IsStarted());
    world.Boot(Ads::AdsNetworkChoice::House, "English");
    ButtonsAnnouncer announcer;
    announcer.IsMirroring = false;
    // Queued before the mirror exists. As 0 is a valid index, a mirror that asked for presses
    // would take it and leave -1 behind, which the last check would notice.
    announcer.Pressed = 0;
    world.World().CreateGameObject("Mirror").AddComponent<UI::WindowButtonsMirror>(announcer, world.Root().LocaleService());
    world.Seconds(0.4);
    EXPECT_TRUE(announcer.Described.empty());
    EXPECT_EQ(announcer.Pressed, 0) << "no press was taken";
}

// The last argument names each instance after its language, so a failure shows which one broke.
// GoogleTest accepts only letters, digits and underscores in such names, which a new language has
// to respect.
INSTANTIATE_TEST_SUITE_P(Languages, WindowButtonsMirrorTest,
                         ::testing::Values(Case{"English", {"PLAY AGAIN", "HOME"}}, Case{"German", {"NOCHMAL", "MENÜ"}}),
                         [](const ::testing::TestParamInfo<Case>& language) { return std::string(language.param.Language); });

}  // namespace
}  // namespace Tessera::Tests
