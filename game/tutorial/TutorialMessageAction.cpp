/*
 * Puts one message on the overlay and reports done without waiting, so a pause for the player has
 * to come from a later action such as TutorialWaitEventAction. Button and picture are set either
 * way, so neither stays on from the message before.
 */
#include "game/tutorial/TutorialMessageAction.h"

#include "engine/scene/Scene.h"
#include "game/tutorial/UITutorial.h"

namespace Tessera::Tutorial {

TutorialMessageAction::TutorialMessageAction(std::string_view arguments, const Engine::Scene& scene)
    : _scene(scene), _model(TutorialMessageModel::FromJson(arguments)) {}

void TutorialMessageAction::Do(const Common::CommandArgs& /*args*/) {
    if (UITutorial* overlay = _scene.FindObjectOfType<UITutorial>()) {
        overlay->ShowHand(false);
        overlay->ShowBalloon(true);
        overlay->SetMessage(_model.MessageId);
        overlay->ShowNextButton(_model.IsShowNextButton);
        overlay->ShowImage20(_model.IsShow20);
    }
    OnDone();
}

}  // namespace Tessera::Tutorial
