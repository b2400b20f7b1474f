/*
 * Checks the growth of a pop-up in two stages. First come the factors: GrowthFor turns a text
 * scale and a panel size into one growth for the width and one for the height, each held to the
 * largest panel. Then Grow applies a pair of factors to a small panel built by hand, and the
 * position and size of its parts are compared with numbers worked out beforehand. The stages share
 * no state, so either can fail alone.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/PopUpLayout.h"
#include "tests/game/ui/UiScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// How a pop-up makes room for a larger text size.

namespace Tessera::Tests {
namespace {

using UI::PopUpLayout;

TEST(PopUpLayoutGrowth, APanelGrowsWithTheTextAsFarAsTheDesignAllowsAndNeverShrinks) {
    struct Case {
        float Scale;
        Engine::Vector2 Panel;
        Engine::Vector2 Growth;
    };
    // At 620 wide the panel meets the width limit before 1.25 times its size, so the 1.25 and 1.5
    // rows expect the same width growth. A height of 700 still has room, going to 875 or 1050, and
    // takes the full scale; a height of 1110 is capped too.
    const float wide = PopUpLayout::LargestPanel.X / 620.0F;
    const Case cases[] = {
        {1.0F, {620.0F, 700.0F}, {1.0F, 1.0F}},
        {1.25F, {620.0F, 700.0F}, {wide, 1.25F}},
        {1.5F, {620.0F, 700.0F}, {wide, 1.5F}},
        {1.5F, {620.0F, 1110.0F}, {wide, PopUpLayout::LargestPanel.Y / 1110.0F}},
        // Already larger than the design allows: it stays as it is.
        {1.5F, {720.0F, 1200.0F}, {1.0F, 1.0F}},
        {0.5F, {620.0F, 700.0F}, {1.0F, 1.0F}},
        {std::numeric_limits<float>::quiet_NaN(), {620.0F, 700.0F}, {1.0F, 1.0F}},
    };
    for (const Case& test : cases) {
        const Engine::Vector2 growth = PopUpLayout::GrowthFor(test.Scale, test.Panel);
        // EXPECT_FLOAT_EQ does not hold for NaN, so a scale that is not a number fails here if it
        // leaks into the result instead of giving 1.
        EXPECT_FLOAT_EQ(growth.X, test.Growth.X) << test.Scale << " " << test.Panel.Y;
        EXPECT_FLOAT_EQ(growth.Y, test.Growth.Y) << test.Scale << " " << test.Panel.Y;
    }
}

using PopUpLayoutGrow = UiScene;

// Places spread with the panel; a text, a captioned button and a group grow
// each way (and what is inside them with them); a framed part keeps its
// shape; a picture and a round icon button keep their size.
TEST_F(PopUpLayoutGrow, PartsSpreadTextsAndButtonsGrowPicturesKeepTheirSize) {
    Engine::GameObject& panel = Element("Panel", {0.5F, 0.5F}, {600.0F, 700.0F});
    Engine::GameObject& text = Element("Text", {0.5F, 0.5F}, {400.0F, 80.0F}, &panel);
    text.AddComponent<Engine::Label>();
    Engine::GameObject& button = Element("Button", {0.5F, 0.5F}, {300.0F, 100.0F}, &panel);
    button.AddComponent<Engine::Image>().SetType(Engine::Image::ImageType::Sliced);
    button.AddComponent<Engine::Button>();
    Engine::GameObject& caption = Element("Caption", {0.5F, 0.5F}, {260.0F, 76.0F}, &button);
    caption.AddComponent<Engine::Label>();
    Engine::GameObject& group = Element("Group", {0.5F, 0.5F}, {500.0F, 200.0F}, &panel);
    Engine::GameObject& disc = Element("Disc", {0.5F, 0.5F}, {80.0F, 80.0F}, &group);
    // Sliced like the button but without a Button component, so it counts as a framed part and
    // grows by the smaller factor both ways: 80 becomes 88, not 88 by 120.
    disc.AddComponent<Engine::Image>().SetType(Engine::Image::ImageType::Sliced);
    Engine::GameObject& icon = Element("Icon", {0.5F, 0.5F}, {64.0F, 64.0F}, &panel);
    icon.AddComponent<Engine::Image>();
    Engine::GameObject& round = Element("Round", {0.5F, 0.5F}, {100.0F, 100.0F}, &panel);
    // The image type is left at its default here; that is what sets this button apart from the
    // captioned, sliced one, which does grow.
    round.AddComponent<Engine::Image>();
    round.AddComponent<Engine::Button>();
    Engine::GameObject& stretched = scene->CreateGameObject("Stretched", &panel);
    stretched.AddComponent<Engine::RectTransform>().Stretch();
    const auto rect = [](Engine::GameObject& object) { return object.GetComponent<Engine::RectTransform>(); };
    rect(text)->SetAnchoredPosition({0.0F, 200.0F});
    rect(button)->SetAnchoredPosition({0.0F, -200.0F});
    rect(caption)->SetAnchoredPosition({10.0F, 4.0F});
    rect(disc)->SetAnchoredPosition({-200.0F, 0.0F});
    rect(icon)->SetAnchoredPosition({-100.0F, 50.0F});
    rect(round)->SetAnchoredPosition({280.0F, 330.0F});

    // The factors differ, so a part that mixes up the axes, or takes one factor for both, shows in
    // the numbers.
    PopUpLayout::Grow(panel, {1.1F, 1.5F});

    struct Expected {
        Engine::GameObject* Part;
        Engine::Vector2 Position;
        Engine::Vector2 Size;
    };
    // Places are multiplied per axis: the round button goes from (280, 330) to (308, 495) and
    // stays 100 by 100. The caption is placed within the button, so (10, 4) becomes (11, 6), grown
    // once and not again through its parent.
    const Expected expected[] = {
        {&panel, {0.0F, 0.0F}, {660.0F, 1050.0F}},    {&text, {0.0F, 300.0F}, {440.0F, 120.0F}},
        {&button, {0.0F, -300.0F}, {330.0F, 150.0F}}, {&caption, {11.0F, 6.0F}, {286.0F, 114.0F}},
        {&group, {0.0F, 0.0F}, {550.0F, 300.0F}},     {&disc, {-220.0F, 0.0F}, {88.0F, 88.0F}},
        {&icon, {-110.0F, 75.0F}, {64.0F, 64.0F}},    {&round, {308.0F, 495.0F}, {100.0F, 100.0F}},
    };
    for (const Expected& part : expected) {
        const std::string& name = part.Part->Name();
        EXPECT_NEAR(rect(*part.Part)->AnchoredPosition().X, part.Position.X, 1e-3F) << name;
        EXPECT_NEAR(rect(*part.Part)->AnchoredPosition().Y, part.Position.Y, 1e-3F) << name;
        EXPECT_NEAR(rect(*part.Part)->Size().X, part.Size.X, 1e-3F) << name;
        EXPECT_NEAR(rect(*part.Part)->Size().Y, part.Size.Y, 1e-3F) << name;
    }
    EXPECT_EQ(rect(stretched)->SizeDelta(), (Engine::Vector2{0.0F, 0.0F})) << "a stretched part follows its parent as it is";
}

}  // namespace
}  // namespace Tessera::Tests
