/*
 * Keeps one deadline in real time, negative while no notice is pending, and hides the object once
 * it passes.
 */
#include "game/ui/MessagePanel.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Tessera::UI {

void MessagePanel::ShowNotice() {
    Engine::GameObject& object = GetGameObject();
    object.SetActive(true);
    if (auto* group = object.GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(1.0F);
    }
    // Shown at 10.0 it hides at 12.0; shown again at 11.5, at 13.5.
    _hideAt = GetTime().RealtimeSinceStartup() + ShowSeconds;
}

void MessagePanel::HideNotice() {
    _hideAt = -1.0;
    GetGameObject().SetActive(false);
}

void MessagePanel::Update() {
    if (_hideAt >= 0.0 && GetTime().RealtimeSinceStartup() >= _hideAt) {
        HideNotice();
    }
}

}  // namespace Tessera::UI
