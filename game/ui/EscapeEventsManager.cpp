/*
 * Polls the keys every frame and offers a press to the Modal layer's sheets from the top down; the
 * first active one that implements IEscapeHandle consumes it. Without such a sheet, or without the
 * layer, EscapeClick is raised instead. A scene with no EventSystem gets no back key at all.
 */
#include "game/ui/EscapeEventsManager.h"

#include "common/windows/GUILayerHolder.h"
#include "common/windows/IEscapeHandle.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Tessera::UI {

void EscapeEventsManager::Update() {
    const Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    if (!events) {
        return;
    }
    const Engine::Input& input = events->GetInput();
    // The sheet test must stay last: it acts on the sheet, so it may run only after a key went
    // down. Both keys in one frame still count once.
    if ((input.GetKeyDown(Engine::KeyCode::Escape) || input.GetKeyDown(Engine::KeyCode::Backspace)) && !IsTakenBySheet()) {
        EscapeClick.Raise();
    }
}

bool EscapeEventsManager::IsTakenBySheet() const {
    auto* layers = GetScene().FindObjectOfType<Common::GUILayerHolder>();
    const Engine::GameObject* modal = layers ? layers->GetLayer(Common::GUILayer::Modal) : nullptr;
    if (!modal) {
        return false;
    }
    // The last child is drawn last, on top.
    for (std::size_t i = modal->ChildCount(); i-- > 0;) {
        const Engine::GameObject& child = modal->Child(i);
        if (!child.IsActiveInHierarchy()) {
            continue;
        }
        if (auto* sheet = child.GetComponent<Common::IEscapeHandle>()) {
            sheet->EscapeClick();
            // Stops at once, so one press reaches one sheet and the children are not walked after
            // its handler ran.
            return true;
        }
    }
    return false;
}

}  // namespace Tessera::UI
