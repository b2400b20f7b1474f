#pragma once

#include "engine/scene/Component.h"

namespace Tessera::View {

// Turns its object for ever (rays behind a reward), counter-clockwise at
// _speed degrees per game second.
class InfinityRotations final : public Engine::Component {
public:
    explicit InfinityRotations(float speed = 1.0F) : _speed(speed) {}

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void Update() override;

private:
    float _speed;
};

}  // namespace Tessera::View
