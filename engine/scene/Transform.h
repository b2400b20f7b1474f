/*
 * Holds the placement of a scene object: a 2D position, scale and rotation, with Z kept as a
 * separate depth. Only local values are stored. World readers combine them with those of the
 * parents, found through the owner, and SetPosition converts the other way before storing.
 */
#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

class GameObject;

// Position, scale and z rotation (degrees, counter-clockwise) relative to the
// parent; world values are composed through the parent chain on demand.
class Transform final {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Vector2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector2 scale) { _localScale = scale; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }

    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    Vector2 LossyScale() const;
    float Rotation() const;

    Affine2 LocalToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }

private:
    Affine2 LocalMatrix() const { return Affine2::FromTrs(_localPosition.XY(), _localRotation, _localScale); }
    const Transform* ParentTransform() const;

    // Parents are looked up through this reference at each world read, so the transform must not
    // outlive its owner.
    GameObject& _owner;
    Vector3 _localPosition;
    // One, not zero: scales multiply down the chain, so a zero would flatten the object and its
    // children.
    Vector2 _localScale{1.0F, 1.0F};
    float _localRotation = 0.0F;
};

}  // namespace Engine
