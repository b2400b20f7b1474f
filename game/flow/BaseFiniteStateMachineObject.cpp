/*
 * Runs a state's clean-up once, at the machine's first Changing event, by ending the subscription
 * before it calls OnCleanUp.
 */
#include "game/flow/BaseFiniteStateMachineObject.h"

namespace FSM {

BaseFiniteStateMachineObject::BaseFiniteStateMachineObject(IFSM& fsm) : Fsm(fsm) {
    _changing = Fsm.Changing().Subscribe([this](IFSM&) { OnStateChanging(); });
}

void BaseFiniteStateMachineObject::OnStateChanging() {
    _changing.Dispose();
    _isCleanedUp = true;
    OnCleanUp();
}

}  // namespace FSM
