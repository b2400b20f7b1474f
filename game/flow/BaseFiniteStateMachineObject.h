#pragma once

#include "engine/core/Subscription.h"
#include "game/flow/IFSM.h"

namespace FSM {

// The base of every state. On a switch the old state first cleans up (it
// hears the machine's Changing and closes its window), then it is disposed
// (it drops its subscriptions), and only then is the new state built.
class BaseFiniteStateMachineObject : public IFiniteStateMachineObject {
public:
    explicit BaseFiniteStateMachineObject(IFSM& fsm);
    ~BaseFiniteStateMachineObject() override = default;
    BaseFiniteStateMachineObject(const BaseFiniteStateMachineObject&) = delete;
    BaseFiniteStateMachineObject& operator=(const BaseFiniteStateMachineObject&) = delete;

    void Dispose() override = 0;
    bool IsCleanedUp() const { return _isCleanedUp; }

protected:
    virtual void OnCleanUp() {}

    IFSM& Fsm;

private:
    void OnStateChanging();

    Engine::Subscription _changing;
    bool _isCleanedUp = false;
};

}  // namespace FSM
