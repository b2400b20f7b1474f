/*
 * Checks the user interface components by drawing them without a window and reading back pixels,
 * component state and pointer hits. A fixture supplies the scene; a test hangs components on its
 * objects, calls Frame() to bring the picture up to date, then samples colours at chosen pixels.
 * Changes made after a Frame() show up in pixels only after the next one, while state such as a
 * button's tint is read directly. Layout positions count y upwards, but sampled pixels count y
 * downwards from the top left corner.
 */
#include "engine/render/RenderWorld.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/sdl/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using EngineTests::Near;

// A 200 × 200 canvas without scaler (one unit, one pixel) and one element over pixels 50..150 both ways.
class Widgets : public EngineTests::HeadlessFixture {
protected:
    // Centres the element: half of 200 minus half of 100 puts its edges at pixels 50 and 150. The
    // element gets a rectangle but no graphic, so each test adds the component it is about.
    void SetUp() override {
        HeadlessFixture::SetUp();
        AddCamera();
        auto& canvas = scene->CreateGameObject("canvas");
        canvas.AddComponent<Engine::Canvas>();
        element = &scene->CreateGameObject("element", &canvas);
        element->AddComponent<Engine::RectTransform>().SetSizeDelta({100.0F, 100.0F});
    }

    // Passing no sprite sets a null one on purpose, which is the plain rectangle case.
    Engine::Image& AddImage(std::shared_ptr<Engine::Sprite> sprite = nullptr) {
        auto& image = element->AddComponent<Engine::Image>();
        image.SetSprite(std::move(sprite));
        return image;
    }

    // Lit means clearly different from the black background; the tolerance of 20 keeps a nearly
    // black pixel from counting.
    bool IsLit(int x, int y) { return !Near(Rgb(x, y), 0x000000, 20); }

    // Set anew in SetUp from a reference the scene hands out, so the fixture must not delete it.
    Engine::GameObject* element = nullptr;
};

TEST_F(Widgets, AnImageWithoutASpriteIsAPlainColourRectangle) {
    AddImage().SetColor({0.0F, 1.0F, 0.0F, 1.0F});
    Frame();
    // The samples sit one or two pixels either side of the edges at 50 and 150, so a rectangle off
    // by a few pixels fails.
    EXPECT_TRUE(Near(Rgb(51, 51), 0x00FF00));
    EXPECT_TRUE(Near(Rgb(148, 148), 0x00FF00));
    EXPECT_TRUE(Near(Rgb(48, 100), 0x000000));
}

TEST_F(Widgets, HorizontalAndVerticalFillsCutTheImageFromTheirOrigin) {
    auto& image = AddImage(Solid("#ffffff"));
    image.SetType(Engine::Image::ImageType::Filled);
    struct Case {
        const char* Name;
        Engine::Image::FillMethod Method;
        // The meaning depends on Method: 0 is left or bottom, 1 is right or top.
        int Origin;
        int LitX, LitY, DarkX, DarkY;  // a pixel inside the fill and one inside the rest
    };
    const Case cases[] = {
        {"from the left", Engine::Image::FillMethod::Horizontal, 0, 70, 100, 90, 100},
        {"from the right", Engine::Image::FillMethod::Horizontal, 1, 130, 100, 110, 100},
        {"from the bottom", Engine::Image::FillMethod::Vertical, 0, 100, 130, 100, 110},
        {"from the top", Engine::Image::FillMethod::Vertical, 1, 100, 70, 100, 90},
    };
    // 0.3 of 100 pixels is a strip of 30. From the left it covers x 50..80, so 70 is lit and 90
    // dark; from the bottom it covers y 120..150, so 130 is lit and 110 dark.
    image.SetFillAmount(0.3F);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        image.SetFillMethod(c.Method);
        image.SetFillOrigin(c.Origin);
        Frame();
        EXPECT_TRUE(IsLit(c.LitX, c.LitY));
        EXPECT_FALSE(IsLit(c.DarkX, c.DarkY));
    }
    image.SetFillAmount(-2.0F);
    Frame();
    EXPECT_FALSE(IsLit(100, 100)) << "an amount below 0 shows nothing";
}

TEST_F(Widgets, ARadialFillSweepsClockwiseFromItsOrigin) {
    auto& image = AddImage(Solid("#ffffff"));
    image.SetType(Engine::Image::ImageType::Filled);
    image.SetFillMethod(Engine::Image::FillMethod::Radial360);
    image.SetFillOrigin(2);  // from the top
    image.SetFillAmount(0.25F);
    Frame();
    // A quarter clockwise from twelve o'clock: the upper right quarter only.
    EXPECT_TRUE(IsLit(125, 75));
    EXPECT_FALSE(IsLit(75, 75));
    EXPECT_FALSE(IsLit(125, 125));
    EXPECT_FALSE(IsLit(75, 125));

    // 0.6 of a turn is 216 degrees, 36 past six o'clock. Pixel (90, 140) lies about 14 degrees
    // past six and is lit; (60, 90) lies about 14 degrees past nine, at 284, and stays dark.
    image.SetFillAmount(0.6F);
    Frame();
    EXPECT_TRUE(IsLit(125, 75));
    EXPECT_TRUE(IsLit(125, 125));
    EXPECT_TRUE(IsLit(90, 140));  // just past six o'clock
    EXPECT_FALSE(IsLit(60, 90));

    // The same 216 degrees now run the other way from the top, so the upper left quarter is
    // reached early and the upper right, the last one, is not reached.
    image.SetFillClockwise(false);
    Frame();
    EXPECT_TRUE(IsLit(75, 75));
    EXPECT_FALSE(IsLit(125, 75));
}

TEST_F(Widgets, ACanvasGroupFadesEverythingBelowIt) {
    AddImage().SetColor({1.0F, 1.0F, 1.0F, 1.0F});
    element->AddComponent<Engine::CanvasGroup>().SetAlpha(0.5F);
    Frame();
    // White at half alpha over black gives about 128 per channel, 0x80. The group sits on the same
    // object as the image, so it fades its own object's graphic too.
    EXPECT_TRUE(Near(Rgb(100, 100), 0x808080, 8));
}

TEST_F(Widgets, AToggleFlipsOnClickAndShowsItsMarkOnlyWhenOn) {
    AddImage().SetColor({0.2F, 0.2F, 0.2F, 1.0F});
    auto& toggle = element->AddComponent<Engine::Toggle>();
    auto& markObject = scene->CreateGameObject("mark", element);
    markObject.AddComponent<Engine::RectTransform>().SetSizeDelta({40.0F, 40.0F});
    auto& mark = markObject.AddComponent<Engine::Image>();
    mark.SetColor({1.0F, 0.0F, 0.0F, 1.0F});
    // The mark covers pixels 80..120, right where the test clicks. Taken out of hit testing, it
    // lets the click reach the toggle's own image beneath.
    mark.SetRaycastTarget(false);
    toggle.SetMark(&mark);
    std::vector<bool> changes;
    // The callback holds a reference to the list, which is declared first and so outlives the
    // subscription.
    auto subscription = toggle.OnValueChanged.Subscribe([&](bool isOn) { changes.push_back(isOn); });
    Frame();
    EXPECT_FALSE(Near(Rgb(100, 100), 0xFF0000));

    // Press and release are both queued before a single frame, which must handle them in order as
    // one click.
    presentation->GetInput().PushPointerDown({100.0F, 100.0F});
    presentation->GetInput().PushPointerUp({100.0F, 100.0F});
    Frame();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(Near(Rgb(100, 100), 0xFF0000));

    // The list holds one true from the click. Switching off silently adds nothing, setting false
    // again is no change and adds nothing, and setting true adds the second true.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

// The tint is compared right after each call, with no frame in between, so the button must update
// its graphic at once.
TEST_F(Widgets, AButtonShadesItsGraphicWhilePressedAndWhenDisabled) {
    auto& image = AddImage();
    auto& button = element->AddComponent<Engine::Button>();
    EXPECT_EQ(image.Tint(), button.Colors().Normal);
    button.OnPointerDown({});
    EXPECT_EQ(image.Tint(), button.Colors().Pressed);
    // Released before disabling, so the pressed state is over when the disabled colour is checked.
    button.OnPointerUp({});
    button.SetInteractable(false);
    EXPECT_EQ(image.Tint(), button.Colors().Disabled);

    // Dropping every listener leaves the button usable with new ones.
    button.SetInteractable(true);
    int first = 0;
    int second = 0;
    auto a = button.OnClick().Subscribe([&] { ++first; });
    // The first subscription object is still alive here, so its silence below comes from this call
    // and not from its going out of scope.
    button.RemoveAllClickListeners();
    auto b = button.OnClick().Subscribe([&] { ++second; });
    button.Click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // A canvas group that is not interactable disables the buttons below it.
    element->AddComponent<Engine::CanvasGroup>().SetInteractable(false);
    // The button's own flag was switched back on above, so only the group can hold this click back
    // and make IsInteractable() false.
    button.Click();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(Widgets, ALabelDrawsItsTextInsideItsRectangleAtTheColourAsked) {
    auto& label = element->AddComponent<Engine::Label>();
    label.SetText("WWWW");
    label.SetFontSize(30);
    label.SetColor({1.0F, 1.0F, 0.0F, 1.0F});
    Frame();
    const auto pixels = Pixels();
    int inside = 0;
    int outside = 0;
    // Scans the whole picture and not just the rectangle, since text spilling over the edge is
    // part of what is tested.
    for (int y = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x) {
            // Only the low 24 bits carry the colour compared here; the top byte is masked off.
            const std::uint32_t rgb = pixels.At(x, y) & 0xFFFFFFU;
            if (rgb == 0) {
                continue;
            }
            const bool isInside = x >= 50 && x < 150 && y >= 50 && y < 150;
            (isInside ? inside : outside) += 1;
            if (Near(rgb, 0xFFFF00, 3)) {
                continue;
            }
            // Edge pixels are yellow at partial coverage.
            EXPECT_EQ((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF) << std::hex << rgb;
            EXPECT_EQ(rgb & 0xFF, 0U) << std::hex << rgb;
        }
    }
    // Without a minimum of ink, a label that draws nothing would pass the checks in the loop.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(Widgets, AnAutoSizedLabelShrinksALongTextToFitAndKeepsAShortOneLarge) {
    auto& label = element->AddComponent<Engine::Label>();
    label.SetAutoSize(true);
    label.SetMinFontSize(8);
    label.SetMaxFontSize(40);
    label.SetText("Hi");
    Frame();
    // Two letters fit the box at any size allowed, so the size stops at the maximum.
    EXPECT_FLOAT_EQ(label.ShownFontSize(), 40.0F);
    // The same label is reused, so the size found for the short text must not stick when the text
    // changes.
    label.SetText("A much longer sentence that has to wrap over several lines to fit");
    Frame();
    EXPECT_LT(label.ShownFontSize(), 20.0F);
    EXPECT_GE(label.ShownFontSize(), 8.0F);
}

// The player's text size: a label's text grows by the scene's text scale as
// far as its box allows, and a text its box already holds tight keeps its
// size and stays whole.
TEST_F(Widgets, TheScenesTextScaleGrowsALabelsTextAsFarAsItsBoxAllows) {
    auto& label = element->AddComponent<Engine::Label>();
    // Where Least equals Most the shown size must match exactly; otherwise the exact size depends
    // on the font and only a range is asked for.
    struct Case {
        const char* Text;
        bool IsAutoSize;
        float Scale;
        float Least;  // the shown size is at least this
        float Most;   // and at most this
    };
    // A case below keeps a bare pointer into this string, so it must stay alive and unchanged
    // until the loop ends.
    const std::string tight = "A much longer sentence that has to wrap over several lines to fit";
    const Case cases[] = {
        {"Hi", true, 1.0F, 20.0F, 20.0F},
        {"Hi", true, 1.25F, 25.0F, 25.0F},
        {"Hi", true, 1.5F, 30.0F, 30.0F},
        {"Hi", false, 1.5F, 30.0F, 30.0F},
        // Room for a little more, not for half as much again.
        {"Four long words", false, 1.0F, 20.0F, 20.0F},
        {"Four long words", false, 1.5F, 20.0F, 29.0F},
        {tight.c_str(), true, 1.5F, 8.0F, 20.0F},
    };
    // The scale belongs to the scene's world and not to the label.
    Engine::RenderWorld& world = *Engine::RenderWorld::Of(*scene);
    // Label and world carry over from case to case, so every setting is written again each round.
    for (const Case& test : cases) {
        label.SetText(test.Text);
        label.SetAutoSize(test.IsAutoSize);
        label.SetFontSize(20);
        label.SetMinFontSize(8);
        // The maximum is 20 before scaling: at 1.5 "Hi" must show at 30, so the scale raises this
        // limit as well.
        label.SetMaxFontSize(20);
        world.SetTextScale(test.Scale);
        Frame();
        const std::string what = std::string(test.Text) + " at " + std::to_string(test.Scale);
        EXPECT_GE(label.ShownFontSize(), test.Least) << what;
        EXPECT_LE(label.ShownFontSize(), test.Most) << what;
        const auto layout = label.Measure();
        // Stops the test here when there is no layout, because the next lines dereference it.
        ASSERT_TRUE(layout) << what;
        EXPECT_TRUE(layout->Fits) << what;
        EXPECT_FALSE(layout->IsTruncated) << what;
    }
}

TEST_F(Widgets, ALabelIsSetInTheFontOfItsLanguageWhichLoadsOnlyThen) {
    auto& label = element->AddComponent<Engine::Label>();
    label.SetText("Score");
    Frame();
    EXPECT_FALSE(presentation->Fonts().IsFaceLoaded(Engine::FontFace::NotoSansJP));

    label.SetText("\u65e5\u672c\u8a9e");  // Japanese
    presentation->World().SetTextLanguage("JA");
    Frame();
    EXPECT_TRUE(presentation->Fonts().IsFaceLoaded(Engine::FontFace::NotoSansJP));
    // Also shows that the Korean face is not loaded yet, which gives the check at the end its
    // meaning.
    EXPECT_FALSE(presentation->Fonts().IsFaceLoaded(Engine::FontFace::NotoSansKR));
    int ink = 0;
    const auto pixels = Pixels();
    for (int y = 50; y < 150; ++y) {
        for (int x = 50; x < 150; ++x) {
            ink += (pixels.At(x, y) & 0xFFFFFFU) != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 100);

    // A label's own language wins over the scene's.
    label.SetLanguage("KO");
    label.SetText("\ud55c\uad6d\uc5b4");
    Frame();
    EXPECT_TRUE(presentation->Fonts().IsFaceLoaded(Engine::FontFace::NotoSansKR));
}

TEST_F(Widgets, AFadingLabelDoesNotSetItsTextAgain) {
    auto& label = element->AddComponent<Engine::Label>();
    label.SetText("Fade");
    Frame();
    // Taken after the first frame, so the miss for setting the text once is already counted.
    const auto misses = presentation->Texts().Misses();
    for (int step = 1; step <= 5; ++step) {
        // Alpha goes 0.85, 0.70, 0.55, 0.40, 0.25. If alpha were part of what the cache looks up,
        // each step would add a miss.
        label.SetAlpha(1.0F - 0.15F * static_cast<float>(step));
        Frame();
    }
    EXPECT_EQ(presentation->Texts().Misses(), misses);
}

}  // namespace

namespace {

using EngineTests::Near;

// A frame wider than it is high, 300 × 200, whose centre is pixel (150, 100); mixing up the axes
// would shift the samples.
class SlicedImages : public EngineTests::HeadlessFixture {
protected:
    SlicedImages() : HeadlessFixture(300, 200) {}
};

TEST_F(SlicedImages, TheBorderKeepsItsSizeWhileTheMiddleStretches) {
    AddCamera();
    auto& canvas = scene->CreateGameObject("canvas");
    canvas.AddComponent<Engine::Canvas>();
    auto& panel = scene->CreateGameObject("panel", &canvas);
    auto& rect = panel.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({200.0F, 100.0F});  // pixels 50..250 across, 50..150 down
    // A 30 × 30 picture: a 10 pixel red frame around a blue middle.
    auto framed = Engine::Sprite::FromSvg("framed",
                                          "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'><rect width='30' height='30' "
                                          "fill='#ff0000'/><rect x='10' y='10' width='10' height='10' fill='#0000ff'/></svg>",
                                          platform.Decoder(),
                                          {.PixelsPerUnit = 100.0F, .Pivot = {0.5F, 0.5F}, .Border = {10.0F, 10.0F, 10.0F, 10.0F}});
    auto& image = panel.AddComponent<Engine::Image>();
    image.SetSprite(framed);
    image.SetType(Engine::Image::ImageType::Sliced);
    Frame();

    // The frame covers x 50..60 and 240..250, and y 50..60 and 140..150. Plain stretching would
    // widen the left edge to about 67 pixels, up to x 116, and (62, 100) would be red.
    EXPECT_TRUE(Near(Rgb(55, 100), 0xFF0000)) << "the left edge, 10 pixels wide";
    EXPECT_TRUE(Near(Rgb(62, 100), 0x0000FF)) << "the middle starts after it";
    EXPECT_TRUE(Near(Rgb(245, 100), 0xFF0000));
    EXPECT_TRUE(Near(Rgb(238, 100), 0x0000FF));
    EXPECT_TRUE(Near(Rgb(150, 55), 0xFF0000));
    EXPECT_TRUE(Near(Rgb(150, 138), 0x0000FF));
    EXPECT_TRUE(Near(Rgb(150, 145), 0xFF0000));
    // All nine pieces draw from one texture of the picture at its own size.
    EXPECT_EQ(platform.Backend().TextureSizes(framed->TextureKey()), (std::vector<std::pair<int, int>>{{30, 30}}));

    // Replaces the 200 × 100 set above with the picture's own size, one unit for each of its
    // pixels, whatever its PixelsPerUnit.
    image.SetNativeSize();
    EXPECT_EQ(rect.Size(), (Engine::Vector2{30.0F, 30.0F}));
}

TEST_F(SlicedImages, ACanvasInsideAnotherIsDrawnAndHitInItsPlace) {
    AddCamera();
    auto& outer = scene->CreateGameObject("outer");
    outer.AddComponent<Engine::Canvas>();
    auto& back = scene->CreateGameObject("back", &outer);
    back.AddComponent<Engine::RectTransform>().SetSizeDelta({100.0F, 100.0F});
    back.AddComponent<Engine::Image>().SetColor({1.0F, 0.0F, 0.0F, 1.0F});
    auto& inner = scene->CreateGameObject("inner", &outer);  // after the red square: drawn over it
    inner.AddComponent<Engine::Canvas>();
    auto& front = scene->CreateGameObject("front", &inner);
    front.AddComponent<Engine::RectTransform>().SetSizeDelta({40.0F, 40.0F});
    front.AddComponent<Engine::Image>().SetColor({0.0F, 1.0F, 0.0F, 1.0F});
    Frame();

    // The green square covers x 130..170 and the red one 100..200, so x 150 lies in both and x 115
    // in the red one only.
    EXPECT_TRUE(Near(Rgb(150, 100), 0x00FF00));
    EXPECT_TRUE(Near(Rgb(115, 100), 0xFF0000));
    EXPECT_TRUE(presentation->Events().IsPointerOverUserInterface({150.0F, 100.0F}));
    // Both squares lie under this point; the hit must go to the one drawn last, or clicks would
    // not match the picture.
    EXPECT_EQ(presentation->Events().Raycast({150.0F, 100.0F}), &front);
    EXPECT_EQ(presentation->Events().Raycast({115.0F, 100.0F}), &back);
}

TEST_F(SlicedImages, ACanvasBelowAMovedObjectStillCoversTheScreen) {
    AddCamera();
    auto& holder = scene->CreateGameObject("holder");
    // An offset and a doubling that would show in the corner square if the canvas took them over
    // from its parent.
    holder.GetTransform().SetLocalPosition({3.0F, -2.0F, 0.0F});
    holder.GetTransform().SetLocalScale({2.0F, 2.0F});
    auto& canvas = scene->CreateGameObject("canvas", &holder);
    canvas.AddComponent<Engine::Canvas>();
    auto& corner = scene->CreateGameObject("corner", &canvas);
    auto& rect = corner.AddComponent<Engine::RectTransform>();
    // Both anchors and the pivot are the top left corner, as y 1 is the top, so the square covers
    // pixels 0..20 both ways.
    rect.SetAnchors({0.0F, 1.0F}, {0.0F, 1.0F});
    rect.SetPivot({0.0F, 1.0F});
    rect.SetSizeDelta({20.0F, 20.0F});
    corner.AddComponent<Engine::Image>().SetColor({1.0F, 1.0F, 0.0F, 1.0F});
    Frame();
    EXPECT_TRUE(Near(Rgb(5, 5), 0xFFFF00));
    // At the holder's scale of 2 the square would reach pixel 40 and light this one.
    EXPECT_TRUE(Near(Rgb(25, 25), 0x000000));
}

}  // namespace
