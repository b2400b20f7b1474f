/*
 * Three floats with the same value arithmetic as Vector2, and XY() to drop the depth.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <cmath>

namespace Engine {

// World positions: x right, y up, z only orders depth.
struct Vector3 {
    float X = 0.0F;
    float Y = 0.0F;
    float Z = 0.0F;

    constexpr Vector3 operator+(Vector3 o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    constexpr Vector3 operator*(float s) const { return {X * s, Y * s, Z * s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        X += o.X;
        Y += o.Y;
        Z += o.Z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {X, Y}; }
    // Depth counts here: {3, 4, 12} has length 13, while its XY() has length 5. Use XY() for
    // distances on the plane.
    float Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
};

}  // namespace Engine
