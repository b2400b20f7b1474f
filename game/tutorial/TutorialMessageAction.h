#pragma once

#include "common/routines/Command.h"
#include "game/tutorial/TutorialMessageModel.h"

#include <string_view>

namespace Engine {
class Scene;
}

namespace Tessera::Tutorial {

// Shows a message in the overlay's balloon, with or without the Next button
// and the "20" picture, and hides the hand; done at once, with or without an
// overlay to show it in. The scene must outlive the action.
class TutorialMessageAction final : public Common::Command {
public:
    TutorialMessageAction(std::string_view arguments, const Engine::Scene& scene);

    void Do(const Common::CommandArgs& args) override;

private:
    const Engine::Scene& _scene;
    TutorialMessageModel _model;
};

}  // namespace Tessera::Tutorial
