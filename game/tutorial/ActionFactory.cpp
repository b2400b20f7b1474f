/*
 * Turns an action type and its argument text into a command for a tutorial step. Create picks the
 * class by type and passes on what that class needs from the factory's references and the game
 * view last given to Setup. The factory keeps no hold on the command; the caller owns it.
 */
#include "game/tutorial/ActionFactory.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/tutorial/TutorialDraggAndDropAction.h"
#include "game/tutorial/TutorialMergeAction.h"
#include "game/tutorial/TutorialMessageAction.h"
#include "game/tutorial/TutorialWaitEventAction.h"
#include "game/tutorial/WaitCloseWindowAction.h"
#include "game/tutorial/WaitOpenWindowAction.h"
#include "game/tutorial/WriteFinishTutorialAction.h"

#include <fmt/format.h>

namespace Tessera::Tutorial {

std::shared_ptr<Common::ICommand> ActionFactory::Create(Configs::ActionType type, const std::string& arguments) const {
    using Configs::ActionType;
    switch (type) {
    case ActionType::WaitOpenWindow:
        return std::make_shared<WaitOpenWindowAction>(arguments, _messageBroker, _scene);
    case ActionType::Message:
        return std::make_shared<TutorialMessageAction>(arguments, _scene);
    case ActionType::DraggAndDrop:
        // The view is null until Setup is called, so a session's view must be set before its
        // guided moves are built.
        return std::make_shared<TutorialDraggAndDropAction>(_tutorialManager, _gameView, _messageBroker, _scene, arguments);
    case ActionType::WaitAction:
        return std::make_shared<TutorialWaitEventAction>(arguments, _scene);
    case ActionType::WaitClosedWindow:
        return std::make_shared<WaitCloseWindowAction>(arguments, _messageBroker, _scene);
    case ActionType::WriteFinish:
        // This action needs only the profile; the argument text is ignored.
        return std::make_shared<WriteFinishTutorialAction>(_userProfile);
    case ActionType::Merge:
        return std::make_shared<TutorialMergeAction>(_tutorialManager, _gameView, _messageBroker, _scene, arguments);
    // Listed without a default, so compilers that check enum switches can point out a newly added
    // type.
    case ActionType::Undefined:
    case ActionType::WaitTap:
    case ActionType::LockUIControls:
    case ActionType::LockNumbersPanel:
    case ActionType::WaitDraft:
    case ActionType::WaitLongTap:
        break;
    }
    // Callers must check for null before running the result.
    Engine::Log::Error(fmt::format("Error : invalid action type {0}", Configs::ActionTypeName(type)));
    return nullptr;
}

}  // namespace Tessera::Tutorial
