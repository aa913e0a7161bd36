/*
 * Hands over from one state to the next, with either side allowed to be null.
 */
#include "Game/StateMachine/StateMachine.h"

void StateMachine::ChangeState(IState* newState)
{
    if (_currentState != nullptr)
        _currentState->Exit();
    // Set before Enter, so the new state already finds itself current there.
    _currentState = newState;
    if (newState == nullptr)
        return;
    newState->SetStateMachine(*this);
    newState->Enter();
}
