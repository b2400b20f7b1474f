/*
 * A float rectangle with a point test and a centre.
 */
#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

// Axis-aligned, X/Y the minimum corner.
struct Rect {
    float X = 0.0F;
    float Y = 0.0F;
    float Width = 0.0F;
    float Height = 0.0F;

    constexpr bool operator==(const Rect&) const = default;
    // Half-open: with X 0 and Width 10, 0 is inside and 10 is not.
    constexpr bool Contains(Vector2 p) const { return p.X >= X && p.X < X + Width && p.Y >= Y && p.Y < Y + Height; }
    constexpr Vector2 Center() const { return {X + Width * 0.5F, Y + Height * 0.5F}; }
};

}  // namespace Engine
