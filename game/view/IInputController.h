#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "game/view/SwipeDirection.h"

namespace Tessera::View {

// Presses and swipes recognised from raw touches, away from the user
// interface. Off until EnableInput(true). Positions are screen pixels from
// the bottom left, y up.
class IInputController {
public:
    // (sender, is pressed: always false, the touch's first position)
    using PressEvent = Engine::Event<IInputController&, bool, Engine::Vector2>;
    using SwipeEvent = Engine::Event<IInputController&, SwipeDirection>;

    virtual ~IInputController() = default;

    virtual void EnableInput(bool isEnable) = 0;
    // A touch held still past a moment (every frame it stays still), and every touch that ended or was cancelled.
    virtual PressEvent& Press() = 0;
    // A touch that ended moving away from straight up; raised before its Press.
    virtual SwipeEvent& Swipe() = 0;
};

}  // namespace Tessera::View
