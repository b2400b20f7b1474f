/*
 * Builds, combines, applies and inverts 2D transforms held as a linear part (A to D) and an offset
 * (Tx, Ty). Products read right to left: (P * Q).Apply(p) is P.Apply(Q.Apply(p)), up to rounding.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <cmath>
#include <numbers>

namespace Engine {

// A 2D affine transform: p' = (A*x + C*y + Tx, B*x + D*y + Ty).
struct Affine2 {
    float A = 1.0F, B = 0.0F, C = 0.0F, D = 1.0F, Tx = 0.0F, Ty = 0.0F;

    // Scales, then rotates, then moves: with scale (2, 1), 90 degrees and translation (5, 0), the
    // point (1, 0) goes to (2, 0), (0, 2) and then (5, 2), up to rounding.
    static Affine2 FromTrs(Vector2 translation, float rotationDegrees, Vector2 scale) {
        const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0F;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scale.X, sine * scale.X, -sine * scale.Y, cosine * scale.Y, translation.X, translation.Y};
    }
    Affine2 operator*(const Affine2& o) const {
        return {A * o.A + C * o.B, B * o.A + D * o.B,        A * o.C + C * o.D,
                B * o.C + D * o.D, A * o.Tx + C * o.Ty + Tx, B * o.Tx + D * o.Ty + Ty};
    }
    Vector2 Apply(Vector2 p) const { return {A * p.X + C * p.Y + Tx, B * p.X + D * p.Y + Ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {A * v.X + C * v.Y, B * v.X + D * v.Y}; }
    // A degenerate (zero-scale) transform inverts to the identity's translation-only inverse.
    Affine2 Inverse() const {
        const float det = A * D - B * C;
        if (std::abs(det) < 1e-12F) {
            return {1, 0, 0, 1, -Tx, -Ty};
        }
        const float inv = 1.0F / det;
        const float a = D * inv, b = -B * inv, c = -C * inv, d = A * inv;
        // The move was applied last, so it is undone first: the new offset is the inverted linear
        // part applied to (-Tx, -Ty).
        return {a, b, c, d, -(a * Tx + c * Ty), -(b * Tx + d * Ty)};
    }
};

}  // namespace Engine
