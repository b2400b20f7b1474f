/*
 * Refits the object on waking and in every frame, so a changed parent rectangle is followed
 * without any notification.
 */
#include "game/ui/DesignFrame.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Tessera::UI {

void DesignFrame::Fit() {
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    if (!rect || _size.X <= 0.0F || _size.Y <= 0.0F) {
        return;
    }
    const Engine::Rect parent = rect->ParentRect();
    // The tighter side decides: a 1500 by 2001 parent gives min(2.0, 1.5) = 1.5.
    const float scale = std::min(parent.Width / _size.X, parent.Height / _size.Y);
    if (scale <= 0.0F) {
        return;
    }
    rect->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    rect->SetPivot({0.5F, 0.5F});
    rect->SetSizeDelta(_size);
    rect->SetAnchoredPosition({});
    GetGameObject().GetTransform().SetLocalScale({scale, scale});
    _scale = scale;
}

}  // namespace Tessera::UI
