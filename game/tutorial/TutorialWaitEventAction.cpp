/*
 * Turns a click on the overlay's Next button into the end of the action. The overlay is looked up
 * when the wait starts, and the subscription is held in _observer, so disposing the action ends
 * the wait without reporting done.
 */
#include "game/tutorial/TutorialWaitEventAction.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/tutorial/UITutorial.h"

namespace Tessera::Tutorial {

TutorialWaitEventAction::TutorialWaitEventAction(std::string_view arguments, const Engine::Scene& scene)
    : _scene(scene), _model(TutorialModeModel::FromJson(arguments)) {}

void TutorialWaitEventAction::Do(const Common::CommandArgs& /*args*/) {
    UITutorial* overlay = _scene.FindObjectOfType<UITutorial>();
    if (!overlay) {
        Engine::Log::Warning("No tutorial overlay: the wait for Next is skipped");
        OnDone();
        return;
    }
    _observer = overlay->NextClick.Subscribe([this] { OnDone(); });
}

}  // namespace Tessera::Tutorial
