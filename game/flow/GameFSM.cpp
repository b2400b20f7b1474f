/*
 * Switches between states and delays freeing the old ones. SetState announces the change, disposes
 * and retires the current state, and only then has the factory build the next. Retired states wait
 * in a shared list that one routine empties at the end of the frame.
 */
#include "game/flow/GameFSM.h"

namespace FSM {

GameFSM::GameFSM(Tessera::Replay::IReplayManager& replayManager, Common::IResourcesManager& resourcesManager,
                 Engine::MessageBus& messageBroker, Common::IRoutineRunner& routineRunner, Tessera::Profile::IUserProfile& profile,
                 Tessera::Storages::PreferencesStorage& preferencesStorage, PlaySessionServices playServices)
    : _factoryFSMObjects(std::make_unique<GameFSMFactory>(routineRunner, messageBroker, *this, preferencesStorage, profile,
                                                          resourcesManager, replayManager, playServices)),
      _routineRunner(routineRunner) {}

GameFSM::~GameFSM() {
    if (_currentState) {
        _currentState->Dispose();
    }
    _currentState.reset();
    _retired->clear();
}

void GameFSM::SetState(std::type_index stateType, std::shared_ptr<IBaseModel> model) {
    // Detects a nested switch: if this call takes 5 and the constructor below calls SetState, that
    // call takes 6 and installs its state. Back here 5 no longer matches, so the outer state is
    // dropped.
    const std::uint64_t generation = ++_generation;
    _changing.Raise(*this);
    if (_currentState) {
        auto old = std::move(_currentState);
        old->Dispose();
        Retire(std::move(old));
    }
    auto created = _factoryFSMObjects->Create(stateType, std::move(model));
    if (generation != _generation) {
        // The new state switched again while it was being built: the later switch wins.
        if (created) {
            created->Dispose();
            Retire(std::move(created));
        }
        return;
    }
    // Null for an unknown type, which leaves the machine without a state, though Changed is still
    // raised.
    _currentState = std::move(created);
    _changed.Raise(*this);
}

void GameFSM::Retire(std::unique_ptr<IFiniteStateMachineObject> state) {
    _retired->push_back(std::move(state));
    // One routine serves the whole frame; states retired while it waits join the same list.
    if (!_routineRunner.IsRunning(_release)) {
        _release = _routineRunner.StartRoutine(ReleaseAtEndOfFrame(_retired));
    }
}

Common::Routine GameFSM::ReleaseAtEndOfFrame(std::weak_ptr<Retired> retired) {
    co_await Common::WaitForEndOfFrame{};
    if (auto list = retired.lock()) {
        // Moved out first: a state's destructor may retire nothing, but must not see a half-cleared list.
        auto released = std::move(*list);
        list->clear();
    }
}

}  // namespace FSM
