#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace Tessera::View {

// A patterned line between two points (a hint arrow, a beam): the sprite on
// its object is placed between them, turned along them and stretched to
// their distance, its picture repeated rather than smeared.
class StretchSprite final : public Engine::Component {
public:
    bool mirrorZ = true;

    explicit StretchSprite(float pixelPerUnit = 100.0F) : _pixelPerUnit(pixelPerUnit) {}

    // From `from` to `to`; a mirrored line points the other way.
    void Strech(Engine::Vector3 from, Engine::Vector3 to, bool mirror);
    // World units one repeat of the picture takes.
    float Coeff() const { return _coeff; }

protected:
    void Awake() override;

private:
    float _pixelPerUnit;
    float _coeff = 1.0F;
};

}  // namespace Tessera::View
