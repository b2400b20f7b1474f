/*
 * Checks that UI areas keep to the part of the screen clear of notches. A SafeAreaRegistry on the
 * canvas works out the safe part as anchors and applies them to the areas it knows, when one is
 * added and again after the screen changes. The tests change the screen through Show, let a frame
 * pass where the registry has to notice, and read the anchors back. The later ones cover who
 * belongs to a registry: destroyed areas, doubled uids, areas older than the registry and areas of
 * another scene.
 */
#include "game/ui/SafeArea.h"

#include "game/ui/SafeAreaRegistry.h"
#include "tests/game/ui/UiScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {
namespace {

// Pixels taken off each edge of the screen.
struct Insets {
    float Left = 0.0F;
    float Top = 0.0F;
    float Right = 0.0F;
    float Bottom = 0.0F;
};

// A screen to set up and the anchors an area must get on it. For insets of 132 at the top and 102
// at the bottom of 2436 pixels, the anchors run from 102 / 2436, about 0.042, to 2304 / 2436,
// about 0.946.
struct ScreenCase {
    const char* What;
    int Width;
    int Height;
    Insets Inset;
    bool IsNotchSimulated;
    Engine::Vector2 AnchorMin;
    Engine::Vector2 AnchorMax;
};

// Anchors are fractions of the screen from its bottom left.
const ScreenCase Screens[] = {
    {"a phone without a notch", 1080, 1920, {}, false, {0.0F, 0.0F}, {1.0F, 1.0F}},
    {"a notched phone", 1080, 2340, {}, true, {0.0F, 98.0F / 2340.0F}, {1.0F, (2340.0F - 126.0F) / 2340.0F}},
    {"a notch reported by the platform",
     1125,
     2436,
     {0.0F, 132.0F, 0.0F, 102.0F},
     false,
     {0.0F, 102.0F / 2436.0F},
     {1.0F, (2436.0F - 132.0F) / 2436.0F}},
    {"the notched phone turned on its side",
     2340,
     1080,
     {132.0F, 0.0F, 132.0F, 63.0F},
     false,
     {132.0F / 2340.0F, 63.0F / 1080.0F},
     {(2340.0F - 132.0F) / 2340.0F, 1.0F}},
};

class SafeAreaTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        // Added before a test makes its areas, so they find a registry waiting; the test of early
        // areas has to remove it first.
        registry = &canvas->AddComponent<UI::SafeAreaRegistry>();
    }

    // Sets the size, the notch and the insets every time, so nothing from the previous case
    // carries over to the next.
    void Show(const ScreenCase& screen) {
        GetScreen().SetSize(screen.Width, screen.Height);
        GetScreen().SimulateNotch(screen.IsNotchSimulated);
        GetScreen().SetSafeAreaInsets(screen.Inset.Left, screen.Inset.Top, screen.Inset.Right, screen.Inset.Bottom);
    }

    Engine::GameObject& AddArea(const std::string& name) {
        Engine::GameObject& object = scene->CreateGameObject(name, canvas);
        // Stretch comes before SafeArea because the area is fitted as soon as it is added;
        // stretching afterwards would write over the fitted anchors.
        object.AddComponent<Engine::RectTransform>().Stretch();
        object.AddComponent<UI::SafeArea>();
        return object;
    }

    static void ExpectAnchors(const Engine::GameObject& object, const ScreenCase& screen) {
        const auto* rect = object.GetComponent<Engine::RectTransform>();
        EXPECT_NEAR(rect->AnchorMin().X, screen.AnchorMin.X, 1e-5F) << screen.What;
        EXPECT_NEAR(rect->AnchorMin().Y, screen.AnchorMin.Y, 1e-5F) << screen.What;
        EXPECT_NEAR(rect->AnchorMax().X, screen.AnchorMax.X, 1e-5F) << screen.What;
        EXPECT_NEAR(rect->AnchorMax().Y, screen.AnchorMax.Y, 1e-5F) << screen.What;
    }

    UI::SafeAreaRegistry* registry = nullptr;
};

TEST_F(SafeAreaTest, AnAreaIsFittedToTheSafePartOfTheScreenTheMomentItIsMade) {
    for (const ScreenCase& screen : Screens) {
        Show(screen);
        Engine::GameObject& area = AddArea(screen.What);
        // No frame runs between making the area and this check: the fit must not wait for the next
        // one.
        ExpectAnchors(area, screen);
        scene->Destroy(area);
        Frame();
    }
}

TEST_F(SafeAreaTest, EveryAreaIsRefittedWithinAFrameOfTheScreenChanging) {
    Show(Screens[0]);
    // Lets the registry settle on the first portrait screen before anyone subscribes, so this
    // change is not counted below.
    Frame();
    Engine::GameObject& hud = AddArea("Hud");
    Engine::GameObject& window = AddArea("Window");
    std::vector<bool> turns;
    int resizes = 0;
    auto turned = registry->onOrientationChange.Subscribe([&](bool isLandscape) { turns.push_back(isLandscape); });
    auto resized = registry->onResolutionChange.Subscribe([&] { ++resizes; });

    // Portrait, landscape, portrait: the first step changes only the size, so three resizes bring
    // just two turns, true and then false.
    for (const ScreenCase& screen : {Screens[1], Screens[3], Screens[2]}) {
        Show(screen);
        Frame();
        ExpectAnchors(hud, screen);
        ExpectAnchors(window, screen);
    }
    EXPECT_EQ(turns, (std::vector<bool>{true, false})) << "turned to landscape and back";
    EXPECT_EQ(resizes, 3);
    EXPECT_FALSE(registry->IsLandscape());
}

TEST_F(SafeAreaTest, AnAreaLeavesTheRegistryWhenDestroyed) {
    Engine::GameObject& area = AddArea("Window");
    ASSERT_EQ(registry->AreaCount(), 1U);
    scene->Destroy(area);
    // Destruction is completed by the frame, so the count is read only after it.
    Frame();
    EXPECT_EQ(registry->AreaCount(), 0U);
    // The screen turning afterwards touches nothing that is gone.
    Show(Screens[3]);
    Frame();
}

TEST_F(SafeAreaTest, ASecondAreaUnderTheSameUidIsIgnored) {
    // A bare area that counts how often it is fitted, which shows whether the registry took it or
    // turned it away.
    struct Recorded final : UI::ISafeArea {
        explicit Recorded(std::string uid) : Name(std::move(uid)) {}
        const std::string& Uid() const override { return Name; }
        Engine::Vector2 GetSize() const override { return {}; }
        void Apply(Engine::Vector2, Engine::Vector2) override { ++Applied; }
        std::string Name;
        int Applied = 0;
    };
    auto first = std::make_shared<Recorded>("same");
    auto second = std::make_shared<Recorded>("same");
    registry->AddSafeArea(first);
    registry->AddSafeArea(second);
    EXPECT_EQ(first->Applied, 1);
    EXPECT_EQ(second->Applied, 0);
    EXPECT_EQ(registry->AreaCount(), 1U);

    Show(Screens[1]);
    Frame();
    // One fit on being added and one for the new screen size; the refused area still has none.
    EXPECT_EQ(first->Applied, 2);
    EXPECT_EQ(second->Applied, 0);
}

TEST_F(SafeAreaTest, AreasMadeBeforeTheRegistryAreTakenInWhenItWakes) {
    // From here the fixture's registry pointer refers to a destroyed component, so the checks
    // below go through the new one.
    scene->Destroy(*registry);
    Frame();
    Show(Screens[1]);
    Engine::GameObject& early = AddArea("Early");
    auto& late = canvas->AddComponent<UI::SafeAreaRegistry>();
    // Taken in while the component is being added: no frame runs before the count and the anchors
    // are checked.
    EXPECT_EQ(late.AreaCount(), 1U);
    ExpectAnchors(early, Screens[1]);
}

TEST_F(SafeAreaTest, EachSceneFitsOnlyItsOwnAreas) {
    // A second scene under the same application, so a lookup that ignored the scene could return
    // the wrong registry.
    Engine::Scene other{scene->GetApplication()};
    Engine::GameObject& otherCanvas = other.CreateGameObject("canvas");
    auto& otherRegistry = otherCanvas.AddComponent<UI::SafeAreaRegistry>();
    Engine::GameObject& theirs = other.CreateGameObject("Theirs", &otherCanvas);
    theirs.AddComponent<Engine::RectTransform>().Stretch();
    theirs.AddComponent<UI::SafeArea>();
    AddArea("Mine");

    EXPECT_EQ(UI::SafeAreaRegistry::Of(*scene), registry);
    EXPECT_EQ(UI::SafeAreaRegistry::Of(other), &otherRegistry);
    EXPECT_EQ(registry->AreaCount(), 1U);
    EXPECT_EQ(otherRegistry.AreaCount(), 1U);

    other.Destroy(otherCanvas);
    // The second scene finishes its own destruction; its canvas takes the registry and the area
    // with it.
    other.EndFrame();
    EXPECT_EQ(UI::SafeAreaRegistry::Of(other), nullptr);
    EXPECT_EQ(UI::SafeAreaRegistry::Of(*scene), registry) << "one scene's registry ending leaves the other's";
}

}  // namespace
}  // namespace Tessera::Tests
