#pragma once

#include "Game/Tools/Animation/AnimatorEventsListener.h"
#include "Game/Units/Enemies/Sentinels/StandingEnemy.h"

namespace Game
{

namespace AI
{
enum class MovementType
{
    PingPong = 0,
    Circle = 1
};
} // namespace AI

/// Once it has seen the hero, it turns again and again into a wheel that cannot be hurt, and rolls its path.
class RollingEnemyBehaviour final : public StandingEnemy
{
public:
    static void Describe(Type<RollingEnemyBehaviour>& type);

    void TransformToWheel();
    void TransformToHuman();

    Event<> OnBeacmeHuman;
    Event<> OnBeacmeWheel;

private:
    void InitializeStateMachine() override;
    void SetWheel(bool isWheel);

    Ref<AnimatorEventsListener> _eventListener;
    std::vector<Ref<GameObject>> _wheelObjects;
    std::vector<Ref<GameObject>> _humanObjects;
    /// Points on the surfaces, each with its up axis pointing into the room.
    std::vector<Ref<Transform>> _path;
    AI::MovementType _movementType = AI::MovementType::PingPong;
    float _movementSpeed = 0;
    float _rotationSpeed = 0;
};

} // namespace Game
