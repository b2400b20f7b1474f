/*
 * Moves a keyboard focus among the buttons a press could reach and clicks the focused one. Each
 * Update asks Reachable for the buttons, falls back to MainAnswer when the old focus is gone, then
 * handles Tab, the arrows and the confirming keys in that order. _focused holds the result, and
 * ShowRing hangs the single ring, made beforehand by BuildRing, on that button. Keys that are
 * acted on are consumed; with nothing reachable they are left untouched.
 */
#include "game/ui/WindowFocus.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/KeyButton.h"
#include "game/ui/TemplateParts.h"
#include "game/ui/WindowSkin.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessera::UI {

namespace {

// A frame of four bars along the inside of the object's rectangle.
void AddFrame(Engine::GameObject& object, float thickness, Engine::Color color) {
    struct Edge {
        const char* Name;
        Engine::Vector2 AnchorMin, AnchorMax, Pivot, Size;
    };
    // Each bar is stretched along its edge by its anchors, where a size of 0 means no change to
    // the full length, and the thickness applies across it. The pivot lies on the edge itself, so
    // the bar grows inwards.
    const Edge edges[] = {
        {"Top", {0.0F, 1.0F}, {1.0F, 1.0F}, {0.5F, 1.0F}, {0.0F, thickness}},
        {"Bottom", {0.0F, 0.0F}, {1.0F, 0.0F}, {0.5F, 0.0F}, {0.0F, thickness}},
        {"Left", {0.0F, 0.0F}, {0.0F, 1.0F}, {0.0F, 0.5F}, {thickness, 0.0F}},
        {"Right", {1.0F, 0.0F}, {1.0F, 1.0F}, {1.0F, 0.5F}, {thickness, 0.0F}},
    };
    for (const Edge& edge : edges) {
        Engine::GameObject& bar = TemplateParts::Stretched(object.GetScene(), edge.Name, object);
        auto* rect = bar.GetComponent<Engine::RectTransform>();
        rect->SetAnchors(edge.AnchorMin, edge.AnchorMax);
        rect->SetPivot(edge.Pivot);
        rect->SetSizeDelta(edge.Size);
        rect->SetAnchoredPosition({});
        // The bars take no raycasts, so a ring lying on a button does not catch the pointer meant
        // for it.
        TemplateParts::AddImage(bar, nullptr, color).SetRaycastTarget(false);
    }
}

}  // namespace

Engine::GameObject& WindowFocus::BuildRing(Engine::GameObject& root) {
    // A bright outer edge with a dark one inside it: seen on the light panels and on the buttons' own colours.
    constexpr float Outer = 8.0F;
    constexpr float Inner = 4.0F;
    Engine::GameObject& ring = TemplateParts::Stretched(root.GetScene(), RingName, root);
    AddFrame(ring, Outer, Engine::Color::FromRgba8(0xFF, 0xD6, 0x40));
    Engine::GameObject& inner = TemplateParts::Stretched(root.GetScene(), "Inner", ring);
    // Twice Outer, 16 units, comes off the width and the height, which leaves 8 on each side for
    // the bright bars.
    inner.GetComponent<Engine::RectTransform>()->SetSizeDelta({-2.0F * Outer, -2.0F * Outer});
    AddFrame(inner, Inner, Theme::Ink);
    ring.SetActive(false);
    return ring;
}

Engine::Button* WindowFocus::Focused() const {
    return _focused.Get();
}

std::vector<Engine::Button*> WindowFocus::Reachable() const {
    std::vector<Engine::Button*> buttons;
    GetGameObject().GetComponentsInChildren<Engine::Button>(buttons);
    std::erase_if(buttons, [](const Engine::Button* button) {
        return !button->IsActiveAndEnabled() || !button->IsInteractable() || !KeyButton::IsUncovered(button->GetGameObject());
    });
    return buttons;
}

// The list must not be empty, as front() is taken from it; Update returns before this when it is.
Engine::Button* WindowFocus::MainAnswer(const std::vector<Engine::Button*>& buttons) const {
    for (Engine::Button* button : buttons) {
        if (const KeyButton* key = button->GetGameObject().GetComponent<KeyButton>(); key && key->IsConfirming()) {
            return button;
        }
    }
    return _keys == Keys::All ? buttons.front() : nullptr;
}

// Needs a live focus, which Update checks before each call.
Engine::Button* WindowFocus::Neighbour(const std::vector<Engine::Button*>& buttons, int dx, int dy) const {
    Engine::Button* focused = _focused.Get();
    const Engine::Vector3 from = focused->GetGameObject().GetTransform().Position();
    Engine::Button* best = focused;
    float bestScore = std::numeric_limits<float>::max();
    for (Engine::Button* button : buttons) {
        const Engine::Vector3 to = button->GetGameObject().GetTransform().Position();
        // Along is the distance in the arrow's direction, across the distance sideways from it.
        // For Right, a button 100 to the right and 40 up scores 100 + 2 * 40 = 180 and beats one
        // 60 to the right and 100 up, which scores 260 though its across is within three times its
        // along.
        const float along = (to.X - from.X) * static_cast<float>(dx) + (to.Y - from.Y) * static_cast<float>(dy);
        const float across = std::abs((to.X - from.X) * static_cast<float>(dy) - (to.Y - from.Y) * static_cast<float>(dx));
        // Buttons side by side are not above one another: a step must go mostly the arrow's way.
        if (button == focused || along <= 0.0F || across > along * 3.0F) {
            continue;
        }
        // A button straight ahead beats a nearer one far off to the side.
        const float score = along + 2.0F * across;
        // On equal scores the button earlier in the list stays chosen.
        if (score < bestScore) {
            bestScore = score;
            best = button;
        }
    }
    return best;
}

void WindowFocus::Awake() {
    // Looked up once, while the ring is still the root's child; ShowRing later moves it under a
    // button, and the handle follows it there.
    _ring = Engine::HandleOf(GetGameObject().FindChild(RingName));
}

void WindowFocus::ShowRing(Engine::Button* on) {
    Engine::GameObject* ring = _ring.Get();
    if (!ring) {
        return;
    }
    if (!on) {
        ring->SetActive(false);
        return;
    }
    // On the button itself, so it moves and scales with the button's press and the window's pop-in.
    if (ring->Parent() != &on->GetGameObject()) {
        // The layout is set again only on a change of button. Stretching fits the ring to its new
        // parent, and the size then adds 28 units each way, RingMargin on either side.
        ring->SetParent(&on->GetGameObject());
        auto* rect = ring->GetComponent<Engine::RectTransform>();
        rect->Stretch();
        rect->SetSizeDelta({2.0F * RingMargin, 2.0F * RingMargin});
        rect->SetAnchoredPosition({});
    }
    ring->SetActive(true);
}

void WindowFocus::Update() {
    Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    if (!events) {
        return;
    }
    Engine::Input& input = events->GetInput();
    const std::vector<Engine::Button*> buttons = Reachable();
    if (buttons.empty()) {
        // Not on top (or nothing to press): the keys are another window's, or the board's.
        _focused = {};
        ShowRing(nullptr);
        return;
    }
    Engine::Button* focused = _focused.Get();
    // A focused button that was hidden, disabled or covered since the last frame loses the focus
    // as well.
    if (!focused || std::find(buttons.begin(), buttons.end(), focused) == buttons.end()) {
        _focused = Engine::HandleOf(MainAnswer(buttons));
    }
    if (input.GetKeyDown(Engine::KeyCode::Tab)) {
        input.ConsumeKeyDown(Engine::KeyCode::Tab);
        const auto at = std::find(buttons.begin(), buttons.end(), _focused.Get());
        // From the last button Tab wraps to the first, and with no focus yet, possible under
        // Keys::TabOnly, it starts there.
        _focused = (at == buttons.end() || at + 1 == buttons.end() ? buttons.front() : *(at + 1))->GetHandle<Engine::Button>();
    }
    struct Step {
        Engine::KeyCode Key;
        int Dx, Dy;
    };
    for (const Step step : {Step{Engine::KeyCode::Left, -1, 0}, Step{Engine::KeyCode::Right, 1, 0}, Step{Engine::KeyCode::Up, 0, 1},
                            Step{Engine::KeyCode::Down, 0, -1}}) {
        // Each arrow is tested in turn, so Left and Up in one frame make two steps, the second
        // from where the first ended. Under Keys::TabOnly the presses are not consumed and stay
        // for the board.
        if (_keys == Keys::All && _focused.Get() && input.GetKeyDown(step.Key)) {
            input.ConsumeKeyDown(step.Key);
            _focused = Neighbour(buttons, step.Dx, step.Dy)->GetHandle<Engine::Button>();
        }
    }
    ShowRing(input.IsKeyboardInUse() ? _focused.Get() : nullptr);
    if (_focused.Get() && (input.GetKeyDown(Engine::KeyCode::Return) || input.GetKeyDown(Engine::KeyCode::Space))) {
        // Both keys are consumed before the click, so that what the click sets off does not find
        // the same press again. The click comes last because it may close this window.
        input.ConsumeKeyDown(Engine::KeyCode::Return);
        input.ConsumeKeyDown(Engine::KeyCode::Space);
        _focused.Get()->Click();
    }
}

}  // namespace Tessera::UI
