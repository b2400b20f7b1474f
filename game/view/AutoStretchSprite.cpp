/*
 * Scales the object to the main camera's view: one Fit gathers the sizes, the other does the
 * arithmetic, and both Start and the first Update run them.
 */
#include "game/view/AutoStretchSprite.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Tessera::View {

void AutoStretchSprite::Fit(float a, float b, float c, float screenWidth, float screenHeight) {
    GetTransform().SetLocalScale({1.0F, 1.0F});
    // Sizes that cannot be divided by leave the scale at 1, set just above.
    if (a <= 0.0F || b <= 0.0F || screenHeight <= 0.0F) {
        return;
    }
    float sx = 2.0F * c / screenHeight * screenWidth / a;
    float sy = 2.0F * c / b;
    if (KeepAspectRatio) {
        // The larger scale wins, so the view is covered. For a sprite of 8 × 10, c = 5 and 500 ×
        // 1000 pixels, sx = 0.625 and sy = 1, so sx becomes 0.8.
        if (sx > sy) {
            sy = b / a * sx;
        } else {
            sx = a / b * sy;
        }
    }
    GetTransform().SetLocalScale({sx, sy});
}

bool AutoStretchSprite::Fit() {
    const auto* renderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!renderer || !renderer->GetSprite() || !camera) {
        return false;
    }
    const Engine::Vector2 size = renderer->GetSprite()->WorldSize();
    Fit(size.X, size.Y, camera->OrthographicSize(), static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()));
    return true;
}

void AutoStretchSprite::Start() {
    Fit();
}

void AutoStretchSprite::Update() {
    if (ExecuteOnUpdate) {
        Fit();
        ExecuteOnUpdate = false;
    }
}

}  // namespace Tessera::View
