#include "game/view/StretchSprite.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace Tessera::View {

void StretchSprite::Awake() {
    const auto* renderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    if (renderer && renderer->GetSprite() && _pixelPerUnit > 0.0F) {
        const float width = renderer->GetSprite()->PixelSize().X / _pixelPerUnit;
        // A picture without width would stretch by infinity: keep one unit per repeat.
        if (width > 0.0F) {
            _coeff = width;
        }
    }
}

void StretchSprite::Strech(Engine::Vector3 from, Engine::Vector3 to, bool mirror) {
    const Engine::Vector3 delta = to - from;
    const float distance = delta.XY().Length();
    Engine::Transform& transform = GetTransform();
    transform.SetPosition((from + to) * 0.5F);
    if (distance > 0.0F) {
        float degrees = std::atan2(delta.Y, delta.X) * 180.0F / std::numbers::pi_v<float>;
        if (mirror) {
            degrees += 180.0F;
        }
        // The parent's turn is taken out: the line points along the two points on screen.
        const float parentDegrees = transform.Rotation() - transform.LocalRotation();
        transform.SetLocalRotation(degrees - parentDegrees);
    }
    const float repeats = distance / _coeff;
    transform.SetLocalScale({repeats, transform.LocalScale().Y});
    if (auto* renderer = GetGameObject().GetComponent<Engine::SpriteRenderer>()) {
        renderer->SetTextureScale({repeats, 1.0F});
        renderer->SetTextureOffset({2.0F * repeats, 0.0F});
    }
}

}  // namespace Tessera::View
