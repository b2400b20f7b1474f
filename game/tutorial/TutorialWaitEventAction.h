#pragma once

#include "common/routines/Command.h"
#include "engine/core/Subscription.h"
#include "game/tutorial/TutorialModeModel.h"

#include <string_view>

namespace Engine {
class Scene;
}

namespace Tessera::Tutorial {

// Waits for the overlay's Next button. Without an overlay there is no button
// to wait for: that is logged and the action is done at once, so the player
// is never left waiting. The scene must outlive the action.
class TutorialWaitEventAction final : public Common::Command {
public:
    TutorialWaitEventAction(std::string_view arguments, const Engine::Scene& scene);

    void Do(const Common::CommandArgs& args) override;
    void Dispose() override { _observer.Dispose(); }

    const TutorialModeModel& Model() const { return _model; }

private:
    const Engine::Scene& _scene;
    TutorialModeModel _model;
    Engine::Subscription _observer;
};

}  // namespace Tessera::Tutorial
