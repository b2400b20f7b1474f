/*
 * A plain pair of floats with component-wise arithmetic, usable in constant expressions.
 */
#pragma once

#include <cmath>

namespace Engine {

struct Vector2 {
    float X = 0.0F;
    float Y = 0.0F;

    constexpr Vector2 operator+(Vector2 o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vector2 operator*(float s) const { return {X * s, Y * s}; }
    constexpr Vector2 operator/(float s) const { return {X / s, Y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        X += o.X;
        Y += o.Y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        X -= o.X;
        Y -= o.Y;
        return *this;
    }
    // Exact comparison with no tolerance: use it to detect "unchanged" or "still zero", not to
    // compare the results of two different calculations.
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::hypot(X, Y); }
};

}  // namespace Engine
