#pragma once

#include "Engine/Engine.h"

class StateMachine;

class IState
{
public:
    virtual ~IState() = default;

    /// The machine that last entered this state.
    virtual StateMachine& GetStateMachine() const = 0;
    virtual void SetStateMachine(StateMachine& machine) = 0;

    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void FixedUpdate() = 0;
    virtual void Exit() = 0;
};

/// Only switches states. Its owner keeps the states alive and calls the current one's steps.
class StateMachine : public Object
{
public:
    /// Null when there is none.
    IState* CurrentState() const { return _currentState; }
    /// Neither exits nor enters.
    void SetCurrentState(IState* state) { _currentState = state; }

    /// Exits the current state, even if it is the new one, and enters the new one unless that is null.
    void ChangeState(IState* newState);

private:
    IState* _currentState = nullptr;
};

class BaseState : public Object, public IState
{
public:
    StateMachine& GetStateMachine() const final { return *_stateMachine; }
    void SetStateMachine(StateMachine& machine) final { _stateMachine = machine; }

    void Enter() override {}
    void Update() override {}
    void FixedUpdate() override {}
    void Exit() override {}

protected:
    BaseState() = default;

private:
    Ref<StateMachine> _stateMachine;
};
