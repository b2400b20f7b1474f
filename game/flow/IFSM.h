#pragma once

#include "common/messages/IBaseModel.h"
#include "engine/core/Event.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace FSM {

using Messages::IBaseModel;

// A top-level state of the game; it lives exactly as long as the game is in it.
class IFiniteStateMachineObject {
public:
    virtual ~IFiniteStateMachineObject() = default;
    virtual void Dispose() = 0;
};

// The game state machine as the states and the composition root see it.
class IFSM {
public:
    using ChangeEvent = Engine::Event<IFSM&>;

    virtual ~IFSM() = default;

    // Before the old state is disposed; the old state cleans up here.
    virtual ChangeEvent& Changing() = 0;
    // After the new state was built.
    virtual ChangeEvent& Changed() = 0;
    // Leaves the current state (clean-up, then disposal) and enters the state
    // of the type, built with the model.
    virtual void SetState(std::type_index stateType, std::shared_ptr<IBaseModel> model) = 0;
    virtual bool CanSetState(std::type_index /*stateType*/) const { return true; }

    template <class T>
    void SetState(std::shared_ptr<IBaseModel> model = nullptr) {
        SetState(std::type_index(typeid(T)), std::move(model));
    }
};

}  // namespace FSM
