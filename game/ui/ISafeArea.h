#pragma once

#include "engine/core/Vector2.h"

#include <string>

namespace Tessera::UI {

// A rectangle kept inside the part of the screen that no notch or rounded
// corner covers.
class ISafeArea {
public:
    virtual ~ISafeArea() = default;

    // Unique among the areas alive at once: the key the registry knows the area by.
    virtual const std::string& Uid() const = 0;
    // Its rectangle's size, in canvas units.
    virtual Engine::Vector2 GetSize() const = 0;
    // Sets its anchors in its parent's rectangle (0..1 from the bottom left).
    virtual void Apply(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) = 0;
};

}  // namespace Tessera::UI
