#pragma once

#include "game/flow/IFSM.h"
#include "game/flow/PlaySessionServices.h"

#include <memory>
#include <typeindex>

namespace Common {
class IResourcesManager;
class IRoutineRunner;
}  // namespace Common
namespace Engine {
class MessageBus;
}
namespace Tessera::Profile {
class IUserProfile;
}
namespace Tessera::Replay {
class IReplayManager;
}
namespace Tessera::Storages {
class PreferencesStorage;
}

namespace FSM {

// Builds the states with what each needs. Everything given outlives the factory.
class GameFSMFactory final {
public:
    GameFSMFactory(Common::IRoutineRunner& routineRunner, Engine::MessageBus& messageBroker, IFSM& fsm,
                   Tessera::Storages::PreferencesStorage& preferencesStorage, Tessera::Profile::IUserProfile& profile,
                   Common::IResourcesManager& resourcesManager, Tessera::Replay::IReplayManager& replayManager,
                   PlaySessionServices playServices);

    // None, with the error "Unknown type " and the type, for a type that is not a state.
    std::unique_ptr<IFiniteStateMachineObject> Create(std::type_index stateType, std::shared_ptr<IBaseModel> model);

private:
    Common::IRoutineRunner& _routineRunner;
    Engine::MessageBus& _messageBroker;
    IFSM& _fsm;
    Tessera::Storages::PreferencesStorage& _preferencesStorage;
    Tessera::Profile::IUserProfile& _profile;
    Common::IResourcesManager& _resourcesManager;
    Tessera::Replay::IReplayManager& _replayManager;
    PlaySessionServices _playServices;
};

}  // namespace FSM
