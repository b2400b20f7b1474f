/*
 * Turns a state's type into a new state object. Create compares the type with the states it knows
 * and passes on the references kept by the constructor, each state receiving just what its own
 * constructor takes. The three play states get the replay manager, the profile and the storage as
 * well, while the loading and menu states need little more than the machine and the bus. An
 * unknown type is logged and gives null, so the caller has to be ready for that.
 */
#include "game/flow/GameFSMFactory.h"

#include "engine/core/Log.h"
#include "game/flow/GameDailyFsmObject.h"
#include "game/flow/GameEndlessFsmObject.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/flow/LoadingFSMObject.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/flow/TheatreFSMObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace FSM {

namespace {

// Demangles the name through the C++ ABI, so N3FSM16LoadingFSMObjectE becomes
// FSM::LoadingFSMObject. The buffer comes from malloc, hence std::free as the deleter. If
// demangling fails, the raw name is returned.
std::string ReadableName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace

// Keeps references, except for PlaySessionServices, which is held by value and handed to the
// states that play.
GameFSMFactory::GameFSMFactory(Common::IRoutineRunner& routineRunner, Engine::MessageBus& messageBroker, IFSM& fsm,
                               Tessera::Storages::PreferencesStorage& preferencesStorage, Tessera::Profile::IUserProfile& profile,
                               Common::IResourcesManager& resourcesManager, Tessera::Replay::IReplayManager& replayManager,
                               PlaySessionServices playServices)
    : _routineRunner(routineRunner),
      _messageBroker(messageBroker),
      _fsm(fsm),
      _preferencesStorage(preferencesStorage),
      _profile(profile),
      _resourcesManager(resourcesManager),
      _replayManager(replayManager),
      _playServices(playServices) {}

std::unique_ptr<IFiniteStateMachineObject> GameFSMFactory::Create(std::type_index stateType, std::shared_ptr<IBaseModel> model) {
    // The comparison is exact and ignores inheritance. GameDailyFsmObject therefore needs a branch
    // of its own although it derives from GameEndlessFsmObject, and the order of the tests does
    // not matter. A branch that moves the model also returns, so the model is given away once.
    if (stateType == typeid(GameStageFsmObject)) {
        return std::make_unique<GameStageFsmObject>(_replayManager, _resourcesManager, _fsm, _messageBroker, _profile, _preferencesStorage,
                                                    std::move(model), _playServices);
    }
    if (stateType == typeid(GameEndlessFsmObject)) {
        return std::make_unique<GameEndlessFsmObject>(_replayManager, _resourcesManager, _fsm, _messageBroker, _profile,
                                                      _preferencesStorage, std::move(model), _playServices);
    }
    if (stateType == typeid(GameDailyFsmObject)) {
        return std::make_unique<GameDailyFsmObject>(_replayManager, _resourcesManager, _fsm, _messageBroker, _profile, _preferencesStorage,
                                                    std::move(model), _playServices);
    }
    if (stateType == typeid(LoadingFSMObject)) {
        return std::make_unique<LoadingFSMObject>(_fsm, _messageBroker, std::move(model));
    }
    if (stateType == typeid(TheatreFSMObject)) {
        return std::make_unique<TheatreFSMObject>(_fsm, _messageBroker, _resourcesManager, _playServices, std::move(model));
    }
    if (stateType == typeid(MainMenuFSMObject)) {
        return std::make_unique<MainMenuFSMObject>(_fsm, _messageBroker, std::move(model));
    }
    Engine::Log::Error("Unknown type " + ReadableName(stateType));
    return nullptr;
}

}  // namespace FSM
