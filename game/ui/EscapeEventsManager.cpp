/*
 * Polls the scene's input once a frame and raises a single event even if both keys go down
 * together; without an event system it does nothing.
 */
#include "game/ui/EscapeEventsManager.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace Tessera::UI {

void EscapeEventsManager::Update() {
    const Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    if (!events) {
        return;
    }
    const Engine::Input& input = events->GetInput();
    if (input.GetKeyDown(Engine::KeyCode::Escape) || input.GetKeyDown(Engine::KeyCode::Backspace)) {
        EscapeClick.Raise();
    }
}

}  // namespace Tessera::UI
