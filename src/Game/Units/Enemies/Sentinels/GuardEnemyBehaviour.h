#pragma once

#include "Game/Units/Enemies/BaseEnemy.h"
#include "Game/Units/Health/Shield.h"

namespace Game
{

/// Walks its points for ever behind a shield. It has no attack: only its death dealers hurt.
class GuardEnemyBehaviour final : public BaseEnemy
{
public:
    static void Describe(Type<GuardEnemyBehaviour>& type);

    IState* PatrolState() const { return _patrolState.get(); }

private:
    void InitializeStateMachine() override;
    void HandleDeath() override;

    std::unique_ptr<IState> _patrolState;
    std::vector<Ref<Transform>> _patrolPoints;
    float _rotationSpeed = 0;
    Ref<Shield> _shield;
};

} // namespace Game
