/*
 * Moves a switch's knob between its two ends and dresses it to match the state. Callers change the
 * state or hand over an outside target, which refreshes the knob's picture at once, while the
 * movement itself waits for Update, which steps the knob frame by frame. OnEnable must run after
 * SetParts, because it measures the ends and the knob through the handles stored there. Positions
 * are converted to the knob's parent's space before they are compared.
 */
#include "game/ui/Switcher.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Tessera::UI {

using Engine::HandleOf;

namespace {

Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

Engine::Vector2 SizeOf(const Engine::Image& image) {
    const auto* rect = image.GetGameObject().GetComponent<Engine::RectTransform>();
    return rect ? rect->Size() : Engine::Vector2{};
}

}  // namespace

void Switcher::SetParts(const Parts& parts) {
    _leftEnd = HandleOf(parts.LeftEnd);
    _rightEnd = HandleOf(parts.RightEnd);
    _knob = HandleOf(parts.Knob);
    _leftImage = HandleOf(parts.LeftImage);
    _rightImage = HandleOf(parts.RightImage);
    _buttonImage = HandleOf(parts.ButtonImage);
}

Engine::Vector2 Switcher::ToKnobSpace(const Engine::GameObject& object) const {
    const Engine::Vector2 world = object.GetTransform().Position().XY();
    const Engine::GameObject* knob = _knob.Get();
    // A knob without a parent has world coordinates as its local ones, so the world position is
    // returned as it is.
    const Engine::GameObject* parent = knob ? knob->Parent() : nullptr;
    return parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

Engine::Vector2 Switcher::KnobPosition() const {
    const Engine::GameObject* knob = _knob.Get();
    return knob ? knob->GetTransform().LocalPosition().XY() : Engine::Vector2{};
}

Engine::Vector2 Switcher::EndPosition(bool isRight) const {
    const Engine::GameObject* end = isRight ? _rightEnd.Get() : _leftEnd.Get();
    // With an end missing, the knob's own position stands in for it, so a move towards that end
    // leaves the knob where it is.
    return end ? ToKnobSpace(*end) : KnobPosition();
}

void Switcher::PlaceKnob(Engine::Vector2 position) {
    if (Engine::GameObject* knob = _knob.Get()) {
        // Depth is read back and kept, since the switch only works in two dimensions.
        const float z = knob->GetTransform().LocalPosition().Z;
        knob->GetTransform().SetLocalPosition({position.X, position.Y, z});
    }
}

void Switcher::MoveKnobTowards(Engine::Vector2 target, float maxStep) {
    const Engine::Vector2 from = KnobPosition();
    const Engine::Vector2 delta = target - from;
    const float distance = delta.Length();
    // A last step that would overshoot lands exactly on the target, and a zero distance never
    // reaches the division below. At speed 500 and a 0.02 s frame, maxStep is 10: from 40 away the
    // knob covers 10/40 of the way, from 6 away it snaps.
    if (distance <= maxStep || distance <= 0.0F) {
        PlaceKnob(target);
        return;
    }
    PlaceKnob(from + delta * (maxStep / distance));
}

void Switcher::OnEnable() {
    // The width is taken only while none is stored, so a size borrowed later from an outside image
    // does not replace it.
    if (_size <= 0.0F) {
        if (const Engine::Image* knobImage = _buttonImage.Get()) {
            _size = SizeOf(*knobImage).X;
        }
    }
    _backgroundImage = HandleOf(GetGameObject().GetComponent<Engine::Image>());
    // The track's length is measured only here; Update divides by it to blend the colours.
    _distance = (EndPosition(true) - EndPosition(false)).Length();
    _externalTarget.Reset();
    _externalImage.Reset();
    if (!notUseDefaultState) {
        state = false;
    }
    PlaceKnob(EndPosition(state));
    UpdateLook();
}

void Switcher::UpdateLook() {
    Engine::Image* knobImage = _buttonImage.Get();
    if (!knobImage) {
        return;
    }
    auto* knobRect = knobImage->GetGameObject().GetComponent<Engine::RectTransform>();
    // An outside image overrides the state's picture, size and colour together; without one, the
    // knob returns to a square of its stored size.
    if (const Engine::Image* external = _externalImage.Get()) {
        knobImage->SetSprite(external->GetSprite());
        if (knobRect) {
            knobRect->SetSize(SizeOf(*external));
        }
        knobImage->SetColor(buttonImageColor);
        return;
    }
    const Engine::Image* face = state ? _rightImage.Get() : _leftImage.Get();
    if (face) {
        knobImage->SetSprite(face->GetSprite());
    }
    if (knobRect && _size > 0.0F) {
        knobRect->SetSize({_size, _size});
    }
    knobImage->SetColor(state ? buttonImageColorRight : buttonImageColorLeft);
}

void Switcher::Update() {
    const float maxStep = switchSpeed * static_cast<float>(GetTime().DeltaTime());
    // The outside target is converted anew each frame, so a moving one is followed. A pending
    // instant change waits until the target is gone.
    if (const Engine::GameObject* target = _externalTarget.Get()) {
        MoveKnobTowards(ToKnobSpace(*target), maxStep);
    } else if (instantStateChange) {
        PlaceKnob(EndPosition(state));
        instantStateChange = false;
    } else {
        MoveKnobTowards(EndPosition(state), maxStep);
    }
    if (useColor) {
        _distanceToLeft = (KnobPosition() - EndPosition(false)).Length();
        // Two ends in one place leave nothing to blend over: the track keeps the left colour.
        const float t = _distance > 0.0F ? std::clamp(_distanceToLeft / _distance, 0.0F, 1.0F) : 0.0F;
        if (Engine::Image* background = _backgroundImage.Get()) {
            background->SetColor(Lerp(leftColor, rightColor, t));
        }
    }
}

void Switcher::SwapState() {
    // While an outside target holds the knob the state stays put, yet listeners are still told the
    // current value.
    if (!_externalTarget) {
        state = !state;
    }
    UpdateLook();
    onChangeState.Raise(state);
}

void Switcher::SetState(bool isOn, bool isInstant) {
    state = isOn;
    instantStateChange = isInstant;
    UpdateLook();
}

void Switcher::SetExternal(Engine::GameObject* target, Engine::Image* image) {
    _externalTarget = HandleOf(target);
    _externalImage = HandleOf(image);
    UpdateLook();
}

}  // namespace Tessera::UI
