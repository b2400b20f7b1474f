/*
 * Works out world values by recursing up the parent chain until an object without a parent is
 * reached. Nothing is cached, so a change to an ancestor shows in the next read, and each read
 * costs a walk to the root.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace Engine {

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Affine2 Transform::LocalToWorld() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    if (!parent) {
        return _localPosition;
    }
    const Vector2 world = parent->LocalToWorld().Apply(_localPosition.XY());
    // Depth stays outside the 2D matrix and simply adds up: a parent at Z 2 and a local Z of 3
    // give 5.
    return {world.X, world.Y, parent->Position().Z + _localPosition.Z};
}

void Transform::SetPosition(Vector3 worldPosition) {
    const Transform* parent = ParentTransform();
    if (!parent) {
        _localPosition = worldPosition;
        return;
    }
    const Vector2 local = parent->LocalToWorld().Inverse().Apply(worldPosition.XY());
    _localPosition = {local.X, local.Y, worldPosition.Z - parent->Position().Z};
}

Vector2 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    if (!parent) {
        return _localScale;
    }
    const Vector2 parentScale = parent->LossyScale();
    // Multiplied per axis, with rotation ignored: (2, 1) times (3, 4) gives (6, 4).
    return {parentScale.X * _localScale.X, parentScale.Y * _localScale.Y};
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    // The sum is not wrapped: 300 and 90 degrees give 390.
    return parent ? parent->Rotation() + _localRotation : _localRotation;
}

}  // namespace Engine
