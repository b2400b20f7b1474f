#pragma once

#include "common/routines/ICommand.h"
#include "game/configs/ActionType.h"

#include <memory>
#include <string>

namespace Engine {
class MessageBus;
class Scene;
}  // namespace Engine
namespace Tessera::Profile {
class IUserProfile;
}
namespace Tessera::View {
class IGameView;
}

namespace Tessera::Tutorial {

class ITutorialService;

// Builds the command that runs one action of a tutorial step. The guided
// moves get the game view held at the moment they are built. Everything
// given must outlive the factory and the commands it builds.
class ActionFactory final {
public:
    ActionFactory(Engine::MessageBus& messageBroker, const Engine::Scene& scene, Profile::IUserProfile& userProfile,
                  ITutorialService& tutorialManager)
        : _messageBroker(messageBroker), _scene(scene), _userProfile(userProfile), _tutorialManager(tutorialManager) {}

    // The action of that kind over its argument text; a kind with no action
    // is logged ("Error : invalid action type WaitTap") and answers null.
    std::shared_ptr<Common::ICommand> Create(Configs::ActionType type, const std::string& arguments) const;
    // The game view of the play session now running; null when it ends.
    void Setup(View::IGameView* gameView) { _gameView = gameView; }

private:
    Engine::MessageBus& _messageBroker;
    const Engine::Scene& _scene;
    View::IGameView* _gameView = nullptr;
    Profile::IUserProfile& _userProfile;
    ITutorialService& _tutorialManager;
};

}  // namespace Tessera::Tutorial
