#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Tessera::UI {

// A sliding on/off switch: a knob that glides between two ends (right is
// on), showing the left or right picture, optionally tinting the track from
// one colour to the other as it goes. An outside target can take the knob
// over for a while (a tutorial pointing at it).
//
// Positions and the speed are in the knob's parent's space: canvas units
// for a switch on a canvas.
class Switcher final : public Engine::Component {
public:
    static constexpr float DefaultSwitchSpeed = 500.0F;

    struct Parts {
        Engine::GameObject* LeftEnd = nullptr;
        Engine::GameObject* RightEnd = nullptr;
        Engine::GameObject* Knob = nullptr;
        Engine::Image* LeftImage = nullptr;
        Engine::Image* RightImage = nullptr;
        // The knob's own image.
        Engine::Image* ButtonImage = nullptr;
    };
    void SetParts(const Parts& parts);

    Engine::Color buttonImageColorLeft = Engine::Color::White();
    Engine::Color buttonImageColorRight = Engine::Color::White();
    Engine::Color buttonImageColor = Engine::Color::White();
    float switchSpeed = DefaultSwitchSpeed;
    // Start at the given state instead of off.
    bool notUseDefaultState = false;
    bool state = false;
    // The next frame puts the knob at its end at once, without the glide.
    bool instantStateChange = false;
    bool useColor = false;
    Engine::Color leftColor = Engine::Color::White();
    Engine::Color rightColor = Engine::Color::White();

    // Flips the state (unless an outside target holds the knob), updates the
    // knob's look and raises onChangeState.
    void SwapState();
    // Lets an outside target hold the knob, showing the given image's
    // picture; none for either gives the knob back.
    void SetExternal(Engine::GameObject* target, Engine::Image* image);
    // Sets the state without raising onChangeState.
    void SetState(bool isOn, bool isInstant);

    // The knob's position in its parent's space, and the end it heads for.
    Engine::Vector2 KnobPosition() const;
    Engine::Vector2 EndPosition(bool isRight) const;

    Engine::Event<bool> onChangeState;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Vector2 ToKnobSpace(const Engine::GameObject& object) const;
    void PlaceKnob(Engine::Vector2 position);
    void MoveKnobTowards(Engine::Vector2 target, float maxStep);
    void UpdateLook();

    Engine::Handle<Engine::GameObject> _leftEnd;
    Engine::Handle<Engine::GameObject> _rightEnd;
    Engine::Handle<Engine::GameObject> _knob;
    Engine::Handle<Engine::GameObject> _externalTarget;
    Engine::Handle<Engine::Image> _leftImage;
    Engine::Handle<Engine::Image> _rightImage;
    Engine::Handle<Engine::Image> _buttonImage;
    Engine::Handle<Engine::Image> _externalImage;
    float _distance = 0.0F;
    float _distanceToLeft = 0.0F;
    Engine::Handle<Engine::Image> _backgroundImage;
    float _size = 0.0F;
};

}  // namespace Tessera::UI
