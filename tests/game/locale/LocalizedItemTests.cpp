/*
 * Checks that a label given a text id shows the text of the current language, with values and a
 * format filled in, and is updated when the language changes. The fixture writes two small tables
 * to a temporary folder and builds resources, locale service, coroutine runner and localizer on
 * top of them in that order. Tests obtain items from the localizer, change them or the language,
 * and read the result back from the label. Text changes show at once, while shared font sizes need
 * frames to pass.
 */
#include "game/locale/LocalizedItem.h"

#include "common/routines/RoutineRunner.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/locale/LocaleService.h"
#include "game/locale/TextLocalizer.h"
#include "tests/game/ui/UiScene.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tessera::Locale::LocalizedItem;

// Hands its argument back so that the fixture can create the files inside its initializer list.
// Each stream is a temporary that closes at the end of its statement, so the tables are complete
// on disk before anything reads them. German has no "empty" and no "long" entry.
std::filesystem::path WriteTables(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "Localization");
    std::ofstream(root / "Localization" / "text_EN.json")
        << R"([{"id": "play", "text": "PLAY"}, {"id": "score", "text": "{0} of {1}"}, {"id": "empty", "text": ""},
               {"id": "short", "text": "OK"}, {"id": "long", "text": "A CAPTION FAR TOO LONG FOR ITS BUTTON"}])";
    std::ofstream(root / "Localization" / "text_DE.json")
        << R"([{"id": "play", "text": "SPIELEN"}, {"id": "score", "text": "{0} von {1}"}, {"id": "short", "text": "JA"}])";
    return root;
}

// Labels on a canvas with the items that show their texts, over tables of their own.
class LocalizedItemTest : public Tessera::Tests::UiScene {
protected:
    // Members are built in the order they are declared, and each one here uses those before it:
    // the folder must exist before the resources, and the locale and the runner before the
    // localizer.
    LocalizedItemTest()
        : resources(WriteTables(folder.Path())),
          locale(resources, "English"),
          routines(scene->CreateGameObject("Routines").AddComponent<Common::RoutineRunner>()),
          texts(locale, routines.GetHandle<Common::RoutineRunner>()) {}

    Engine::Label& Text(const std::string& name, Engine::Vector2 size = {300.0F, 60.0F}) {
        auto& label = Element(name, {0.5F, 0.5F}, size).AddComponent<Engine::Label>();
        label.SetFontSize(40);
        return label;
    }

    Tessera::Tests::TempFolder folder;
    Engine::Resources resources;
    Tessera::Locale::LocaleService locale;
    Common::RoutineRunner& routines;
    Tessera::Locale::TextLocalizer texts;
};

TEST_F(LocalizedItemTest, AnItemShowsItsTextFormattedAndFollowsTheLanguage) {
    Engine::Label& play = Text("Play");
    texts.Localize(play, "play");
    Engine::Label& score = Text("Score");
    // Values go into the text first, and the result then takes slot {0} of the format: "{0} of
    // {1}" becomes "3 of 10", then "<b>3 of 10</b>".
    texts.Localize(score, "score", {"3", "10"}).SetFormat("<b>{0}</b>");
    Engine::Label& later = Text("Later");
    LocalizedItem& laterItem = texts.Localize(later);
    EXPECT_EQ(play.Text(), "PLAY");
    EXPECT_EQ(score.Text(), "<b>3 of 10</b>");
    EXPECT_EQ(later.Text(), "") << "no id yet: nothing shown";

    // An id whose text is empty shows the Unlocalized marker, unlike an item without an id, which
    // shows nothing.
    laterItem.SetKey("empty");
    EXPECT_EQ(later.Text(), LocalizedItem::Unlocalized);

    locale.SetLanguage("German");
    EXPECT_EQ(play.Text(), "SPIELEN");
    EXPECT_EQ(score.Text(), "<b>3 von 10</b>");

    // A disabled item is not told; it catches up when it is enabled again.
    play.GetGameObject().SetActive(false);
    locale.SetLanguage("English");
    EXPECT_EQ(play.Text(), "SPIELEN");
    play.GetGameObject().SetActive(true);
    EXPECT_EQ(play.Text(), "PLAY");
    EXPECT_EQ(score.Text(), "<b>3 of 10</b>");
}

TEST_F(LocalizedItemTest, ValuesAndFormatsAreComposedAndNeverFailOnStrayBraces) {
    struct Case {
        std::vector<std::string> Values;
        std::string Format;
        std::string Shown;
    };
    // A format has one value, the composed text, so its {1} stays as written. Doubled braces
    // collapse to one, which turns "{{{0}}}" into "{1 of 2}". Negative, oversized and unclosed
    // slots are left alone.
    const Case cases[] = {
        {{}, "", "{0} of {1}"},
        {{"7"}, "", "7 of {1}"},
        {{"7", "9", "unused"}, "", "7 of 9"},
        {{"{1}", "x"}, "", "{1} of x"},  // values are not formatted again
        {{"1", "2"}, "[{0}]", "[1 of 2]"},
        {{"1", "2"}, "{{{0}}}", "{1 of 2}"},
        {{"1", "2"}, "{0} {1} {", "1 of 2 {1} {"},
        {{"1", "2"}, "{-1}{99999999999999999999}{0", "{-1}{99999999999999999999}{0"},
    };
    Engine::Label& label = Text("Score");
    LocalizedItem& item = texts.Localize(label, "score");
    for (const Case& test : cases) {
        // One item runs through all rows, so both setters must replace what the previous row left;
        // the label is compared only after both calls.
        item.SetValues(test.Values);
        item.SetFormat(test.Format);
        EXPECT_EQ(label.Text(), test.Shown) << test.Format;
    }
}

TEST_F(LocalizedItemTest, LinkedTextsShareTheSizeOfTheOneThatHadToShrinkMost) {
    const auto caption = [this](const std::string& name, const std::string& id, int maxSize) -> LocalizedItem& {
        Engine::Label& label = Text(name, {240.0F, 60.0F});
        label.SetAutoSize(true);
        label.SetMinFontSize(10);
        label.SetMaxFontSize(maxSize);
        // Without wrapping a long caption cannot move to a second line, so shrinking is its only
        // way to fit.
        label.SetWrapping(false);
        return texts.Localize(label, id);
    };
    LocalizedItem& first = caption("First", "short", 40);
    LocalizedItem& second = caption("Second", "play", 32);
    // Only the first item is given the link, yet both labels must end at the smaller maximum, 32
    // out of 40 and 32.
    first.SetLinkedFontSizeItems({second.GetHandle<LocalizedItem>()});
    const auto maxSize = [](LocalizedItem& item) { return item.GetGameObject().GetComponent<Engine::Label>()->MaxFontSize(); };
    // Changed between frames, the group is measured at the end of the coming frame's one.
    const auto afterAFrame = [this] {
        Frame();
        Frame();
    };
    EXPECT_EQ(maxSize(first), 40) << "not before a frame has passed";
    afterAFrame();
    EXPECT_EQ(maxSize(first), 32);
    EXPECT_EQ(maxSize(second), 32);

    // A caption that must shrink takes its group down with it, and a shorter one lets the group grow back.
    second.SetKey("long");
    afterAFrame();
    // The exact size depends on the font's measurements, so it is read from one label and only
    // compared.
    const int shrunk = maxSize(first);
    EXPECT_LT(shrunk, 32);
    EXPECT_EQ(maxSize(second), shrunk);
    EXPECT_EQ(second.GetGameObject().GetComponent<Engine::Label>()->Measure()->FontSize, shrunk);
    second.SetKey("short");
    afterAFrame();
    // The group returns to 32, so the second item's own maximum must survive the smaller one
    // written to its label meanwhile.
    EXPECT_EQ(maxSize(first), 32);
    EXPECT_EQ(maxSize(second), 32);

    // A language change shares the sizes again; a destroyed member is left out.
    scene->Destroy(second.GetGameObject());
    Frame();
    locale.SetLanguage("German");
    afterAFrame();
    EXPECT_EQ(maxSize(first), 40);
}

}  // namespace
