#include "engine/core/Application.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/sdl/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace {

// Writes every pointer delivery it receives into a shared journal.
class PointerRecorder final : public Engine::Component,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerDragHandler,
                              public Engine::IPointerUpHandler {
public:
    // The journal is kept by reference and must outlive the component. Sharing it between
    // recorders is what makes the order across objects visible.
    PointerRecorder(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    void OnPointerDown(const Engine::PointerEventData& data) override {
        _journal.push_back(_name + ".down");
        LastWorld = data.WorldPosition;
    }
    void OnPointerDrag(const Engine::PointerEventData& data) override {
        _journal.push_back(_name + ".drag");
        LastWorld = data.WorldPosition;
    }
    void OnPointerUp(const Engine::PointerEventData& data) override { _journal.push_back(_name + (data.IsCanceled ? ".cancel" : ".up")); }

    Engine::Vector3 LastWorld;

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

// 200 × 200 pixels, 20 per unit: screen (100, 100) is the world origin (pointer y counts up).
class PointerDelivery : public EngineTests::HeadlessFixture {
protected:
    // The base fixture is set up first, and the camera is then added to it.
    void SetUp() override {
        HeadlessFixture::SetUp();
        AddCamera();
    }

    // A piece covers 20 × 20 pixels centred on (100 + 20x, 100 + 20y): at (-1, 0) it spans 70..90
    // across and 90..110 up. The sprite is set before the collider is added, because the collider
    // takes its size from it.
    PointerRecorder& AddPiece(const std::string& name, Engine::Vector3 position) {
        auto& object = scene->CreateGameObject(name);
        object.GetTransform().SetLocalPosition(position);
        object.AddComponent<Engine::SpriteRenderer>().SetSprite(Solid("#808080"));
        object.AddComponent<Engine::BoxCollider>();  // fitted to the 1 × 1 sprite
        return object.AddComponent<PointerRecorder>(journal, name);
    }

    // A user-interface image over screen pixels x 0..100, y 0..100 from the bottom left (no canvas scaler: 1 unit = 1 pixel).
    Engine::GameObject& AddPanel() {
        // The first panel creates the canvas; later ones in the same test would share it.
        if (!canvas) {
            canvas = &scene->CreateGameObject("canvas");
            canvas->AddComponent<Engine::Canvas>();
        }
        auto& panel = scene->CreateGameObject("panel", canvas);
        auto& rect = panel.AddComponent<Engine::RectTransform>();
        // With anchors and pivot all at zero, the panel's bottom left corner sits on that of the
        // canvas and its size counts from there.
        rect.SetAnchors({0.0F, 0.0F}, {0.0F, 0.0F});
        rect.SetPivot({0.0F, 0.0F});
        rect.SetSizeDelta({100.0F, 100.0F});
        panel.AddComponent<Engine::Image>().SetColor({0.0F, 0.0F, 1.0F, 1.0F});
        return panel;
    }

    // Press and release are queued before a single frame runs, so the event system meets both at
    // once and no drag falls between them.
    void Click(Engine::Vector2 at) {
        presentation->GetInput().PushPointerDown(at);
        presentation->GetInput().PushPointerUp(at);
        Frame();
    }

    std::vector<std::string> journal;
    // Not owned: the scene creates the object. Null until the first AddPanel.
    Engine::GameObject* canvas = nullptr;
};

TEST_F(PointerDelivery, PressHoldAndReleaseReachTheColliderThatWasPressed) {
    auto& left = AddPiece("left", {-1.0F, 0.0F, 0.0F});
    AddPiece("right", {1.0F, 0.0F, 0.0F});
    Frame();

    auto& input = presentation->GetInput();
    input.PushPointerDown({80.0F, 100.0F});  // on the left piece
    Frame();
    // Pixel 80 is 20 left of the centre, and at 20 pixels per unit that is -1.
    EXPECT_FLOAT_EQ(left.LastWorld.X, -1.0F);
    Frame();                                  // held still: still a drag
    input.PushPointerMove({120.0F, 110.0F});  // over the right piece now
    Frame();
    // (120, 110) is (1, 0.5) in the world. The position follows the pointer, but it is still the
    // left piece that receives it.
    EXPECT_FLOAT_EQ(left.LastWorld.X, 1.0F);
    EXPECT_FLOAT_EQ(left.LastWorld.Y, 0.5F);
    input.PushPointerUp({120.0F, 110.0F});
    Frame();
    // One more frame after the release shows that the drags have stopped. The journal holds two
    // drags, one for each frame between press and release; the frames of the press and the release
    // add none.
    Frame();

    EXPECT_EQ(journal, (std::vector<std::string>{"left.down", "left.drag", "left.drag", "left.up"}));
}

TEST_F(PointerDelivery, AClickWithinOneFrameIsAPressAndAReleaseWithoutADrag) {
    AddPiece("piece", {0.0F, 0.0F, 0.0F});
    Frame();
    Click({100.0F, 100.0F});
    Click({10.0F, 10.0F});  // on nothing
    EXPECT_EQ(journal, (std::vector<std::string>{"piece.down", "piece.up"}));
}

// A press the system takes back (a cancelled touch, or the pointer's own
// cancel) is released as cancelled, never as the player's release: no click
// follows, though the pointer ends over what it pressed.
TEST_F(PointerDelivery, ACancelledPressIsReleasedAsCancelledWithNoClick) {
    AddPiece("piece", {2.0F, 2.0F, 0.0F});
    auto& panel = AddPanel();
    int clicks = 0;
    auto& button = panel.AddComponent<Engine::Button>();
    Engine::Subscription clicked = button.OnClick().Subscribe([&] { ++clicks; });
    Frame();
    struct Case {
        const char* Name;
        bool IsFinger;
        Engine::Vector2 At;
        std::vector<std::string> Journal;
    };
    const Case cases[] = {
        {"a finger on the piece", true, {140.0F, 140.0F}, {"piece.down", "piece.cancel"}},
        {"the mouse on the piece", false, {140.0F, 140.0F}, {"piece.down", "piece.cancel"}},
        {"a finger on the button", true, {50.0F, 50.0F}, {}},
        {"the mouse on the button", false, {50.0F, 50.0F}, {}},
    };
    auto& input = presentation->GetInput();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        journal.clear();
        if (c.IsFinger) {
            input.PushFingerDown(3, c.At);
            input.PushFingerCancel(3, c.At);
        } else {
            input.PushPointerDown(c.At);
            input.PushPointerCancel(c.At);
        }
        Frame();
        Frame();
        EXPECT_EQ(journal, c.Journal);
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(input.IsPointerDown());
    }
    // The same press released is a click.
    Click({50.0F, 50.0F});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDelivery, OfOverlappingCollidersTheNearestThenTheNewestTakesThePointer) {
    AddPiece("far", {0.0F, 0.0F, 2.0F});
    AddPiece("near", {0.2F, 0.0F, -1.0F});
    AddPiece("newer", {-0.2F, -2.0F, 0.0F});
    AddPiece("older-but-created-last", {0.0F, -2.0F, 0.0F});
    Frame();
    // World (0, 0) lies in both "far" at z = 2 and "near", which spans x -0.3..0.7 at z = -1. The
    // smaller z is nearer to the camera and wins, although "near" is off centre.
    Click({100.0F, 100.0F});
    // This is world (-0.1, -2), inside both of the other pieces. They share z = 0, so depth cannot
    // decide and the one created later takes the click.
    Click({98.0F, 60.0F});
    EXPECT_EQ(journal, (std::vector<std::string>{"near.down", "near.up", "older-but-created-last.down", "older-but-created-last.up"}));
}

TEST_F(PointerDelivery, AUserInterfaceElementOverTheBoardSwallowsTheClick) {
    AddPiece("piece", {-3.0F, -3.0F, 0.0F});  // pixels 30..50 across, 150..170 down: screen y 30..50
    Frame();
    auto& panel = AddPanel();
    Frame();

    // (40, 40) lies inside the piece and inside the panel's 0..100 square, so only the panel can
    // be what keeps the click from the piece.
    Click({40.0F, 40.0F});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(presentation->Events().IsPointerOverUserInterface({40.0F, 40.0F}));

    // Not a raycast target: the pointer passes through to the piece.
    panel.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    Click({40.0F, 40.0F});
    EXPECT_EQ(journal, (std::vector<std::string>{"piece.down", "piece.up"}));

    // A canvas group that lets the pointer through does the same for everything below it.
    journal.clear();
    // The image is made a target again so that the canvas group alone explains why the next click
    // passes.
    panel.GetComponent<Engine::Image>()->SetRaycastTarget(true);
    panel.AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
    Click({40.0F, 40.0F});
    EXPECT_EQ(journal, (std::vector<std::string>{"piece.down", "piece.up"}));
}

TEST_F(PointerDelivery, AButtonBubblesTheClickFromItsChildrenAndTheBoardGetsNothing) {
    AddPiece("piece", {-3.0F, -3.0F, 0.0F});
    auto& panel = AddPanel();
    auto& button = panel.AddComponent<Engine::Button>();
    auto& icon = scene->CreateGameObject("icon", &panel);
    auto& iconRect = icon.AddComponent<Engine::RectTransform>();
    iconRect.SetSizeDelta({40.0F, 40.0F});
    icon.AddComponent<Engine::Image>();
    int clicks = 0;
    // Clicks are counted through the button's own event; the journal only shows what leaks through
    // to the board.
    auto subscription = button.OnClick().Subscribe([&] { ++clicks; });
    Frame();

    Click({50.0F, 50.0F});  // on the icon, a child without handlers
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released outside it: no click.
    auto& input = presentation->GetInput();
    input.PushPointerDown({50.0F, 50.0F});
    Frame();
    EXPECT_TRUE(button.IsPressed());
    // (150, 150) is outside the panel. The button stays the pressed object until the release,
    // which clears its pressed state without counting as a click.
    input.PushPointerMove({150.0F, 150.0F});
    input.PushPointerUp({150.0F, 150.0F});
    Frame();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 1);

    // A disabled button must not count the click, and the journal must stay empty as well.
    button.SetInteractable(false);
    Click({50.0F, 50.0F});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerDelivery, ATargetDestroyedWhileHeldGetsNothingMore) {
    auto& piece = AddPiece("piece", {0.0F, 0.0F, 0.0F});
    Frame();
    auto& input = presentation->GetInput();
    input.PushPointerDown({100.0F, 100.0F});
    Frame();
    // Destruction is deferred to the end of the frame. The reference to the piece must not be used
    // after that.
    scene->Destroy(piece.GetGameObject());
    Frame();  // destroyed at the end of this frame (its drag still arrives in it)
    Frame();
    // The release comes when its target is gone: it is dropped, no "piece.up" is written, and the
    // event system holds no pressed object.
    input.PushPointerUp({100.0F, 100.0F});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"piece.down", "piece.drag"}));
    EXPECT_EQ(presentation->Events().PressedObject(), nullptr);
}

TEST_F(PointerDelivery, ADisabledColliderOrHandlerTakesNoPress) {
    auto& piece = AddPiece("piece", {0.0F, 0.0F, 0.0F});
    Frame();
    // The first click fails for want of a collider. The collider is then switched on again, so
    // that the second click tests the disabled handler alone.
    piece.GetGameObject().GetComponent<Engine::BoxCollider>()->SetEnabled(false);
    Click({100.0F, 100.0F});
    piece.GetGameObject().GetComponent<Engine::BoxCollider>()->SetEnabled(true);
    piece.SetEnabled(false);
    Click({100.0F, 100.0F});
    EXPECT_TRUE(journal.empty());
}

// A scene made where an ended one lived must not deliver through the ended
// scene's event system: the system is kept by the scene, not by its address.
TEST(EventSystemOfScene, ANewSceneAtAnEndedScenesAddressHasNoEventSystem) {
    Engine::Application app;
    Engine::Input input;
    alignas(Engine::Scene) std::byte storage[sizeof(Engine::Scene)];
    auto* ended = new (storage) Engine::Scene(app);
    Engine::EventSystem outliving(*ended, input);
    ASSERT_EQ(Engine::EventSystem::Of(*ended), &outliving);
    ended->~Scene();

    auto* fresh = new (storage) Engine::Scene(app);
    EXPECT_EQ(Engine::EventSystem::Of(*fresh), nullptr);
    fresh->~Scene();
}

}  // namespace
