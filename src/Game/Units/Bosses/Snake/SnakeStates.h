#pragma once

#include "Game/Tools/Timers.h"
#include "Game/Units/Bosses/Snake/SnakeBehaviour.h"

namespace Implementations::AI
{

/// Slides until the snake's centre is at its next spot.
class SnakeMovementState final : public BaseState
{
public:
    SnakeMovementState(SnakeBehaviour& snake, SnakeMovementController& controller, float speed)
        : _snake(snake), _controller(controller), _speed(speed)
    {
    }

    void Enter() override { _snake->isMoving = true; }
    void FixedUpdate() override;
    void Exit() override;

private:
    Ref<SnakeBehaviour> _snake;
    Ref<SnakeMovementController> _controller;
    float _speed;
};

/// Rears up, waits from the event "Prepared" on, and spits at the event "Attack".
class SnakeAttackState final : public BaseState
{
public:
    explicit SnakeAttackState(SnakeBehaviour& snake) : _snake(snake) {}

    void Enter() override;
    void Update() override;
    void Exit() override { _snake->_eventsListener->OnEventReceived.Unsubscribe(this); }

private:
    void HandleAnimationEvent(const std::string& name);
    Task<> Throw();

    Ref<SnakeBehaviour> _snake;
    StopWatch _preparingTimer{0, true};
    StopWatch _progressTimer{0, true};
    bool _isPreparing = false;
};

} // namespace Implementations::AI
