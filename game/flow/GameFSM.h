#pragma once

#include "common/routines/IRoutineRunner.h"
#include "game/flow/GameFSMFactory.h"
#include "game/flow/IFSM.h"

#include <memory>
#include <vector>

namespace FSM {

// The game state machine: one state at a time. A switch cleans up the old
// state, disposes it and then builds the new one. A state that switches from
// one of its own handlers is disposed at once but freed at the end of the
// frame, so the handler can return safely.
class GameFSM final : public IFSM {
public:
    // Everything given outlives the machine.
    GameFSM(Tessera::Replay::IReplayManager& replayManager, Common::IResourcesManager& resourcesManager, Engine::MessageBus& messageBroker,
            Common::IRoutineRunner& routineRunner, Tessera::Profile::IUserProfile& profile,
            Tessera::Storages::PreferencesStorage& preferencesStorage, PlaySessionServices playServices);
    ~GameFSM() override;
    GameFSM(const GameFSM&) = delete;
    GameFSM& operator=(const GameFSM&) = delete;

    ChangeEvent& Changing() override { return _changing; }
    ChangeEvent& Changed() override { return _changed; }
    void SetState(std::type_index stateType, std::shared_ptr<IBaseModel> model) override;
    using IFSM::SetState;

    // The current state, or null.
    IFiniteStateMachineObject* CurrentState() const { return _currentState.get(); }
    template <class T>
    T* CurrentStateAs() const {
        return dynamic_cast<T*>(_currentState.get());
    }
    // Frees the states left since the last call; only where no state's handler can be running.
    void ReleaseRetiredStates() { _retired->clear(); }
    std::size_t RetiredCount() const { return _retired->size(); }

private:
    using Retired = std::vector<std::unique_ptr<IFiniteStateMachineObject>>;

    void Retire(std::unique_ptr<IFiniteStateMachineObject> state);
    // Holds the list weakly: the machine may be gone by the end of the frame.
    static Common::Routine ReleaseAtEndOfFrame(std::weak_ptr<Retired> retired);

    std::unique_ptr<GameFSMFactory> _factoryFSMObjects;
    ChangeEvent _changing;
    ChangeEvent _changed;
    std::unique_ptr<IFiniteStateMachineObject> _currentState;
    std::shared_ptr<Retired> _retired = std::make_shared<Retired>();
    Common::IRoutineRunner& _routineRunner;
    Common::RoutineHandle _release;
    std::uint64_t _generation = 0;
};

}  // namespace FSM
