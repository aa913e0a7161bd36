#pragma once

#include "Assets/AssetsManager.h"
#include "Game/Tools/Animation/AnimatorEventsListener.h"
#include "Game/Units/Bosses/Brennix/BrennixBomb.h"
#include "Game/Units/Enemies/BaseEnemy.h"

namespace Game::Levels
{
class LevelManager;
}

namespace Implementations
{

namespace AI
{
class BrennixAttackState;
class BrennixChasingState;
} // namespace AI

/// A boss who rides an owl over the hero and drops bombs. It does not wait for the level to start.
class BrennixBehaviour final : public ::Game::BaseEnemy
{
public:
    static void Describe(Type<BrennixBehaviour>& type);
    void Construct(Assets::AssetsManager& assetsManager, ::Game::Levels::LevelManager& levelManager);

    IState* IdleState() const { return _idleState.get(); }
    IState* ChasingState() const { return _chasingState.get(); }
    IState* AttackState() const { return _attackState.get(); }

    /// A hero higher up is out of reach of the bombs, and is left alone.
    bool SeesPlayerBelow() const;

private:
    friend AI::BrennixAttackState;
    friend AI::BrennixChasingState;

    void InitializeStateMachine() override;
    void HandleDeath() override;
    Task<> HandleLevelFinishing();

    Ref<Transform> _owl;
    Ref<HumanoidRagdoll> _owlRagdoll;
    std::vector<Ref<Transform>> _patrolPoints;
    float _rotationSpeed = 0;
    float _chasingSpeed = 0;
    Assets::AddressableInstantiateContract<BrennixBomb> _bombPrefab;
    Ref<AnimatorEventsListener> _animatorEventsListener;
    float _preparingTime = 0; // seconds for which the bomb is held up
    float _exitDelay = 0;     // seconds from the drop to the next decision

    Assets::AssetsManager* _assetsManager = nullptr;
    std::unique_ptr<IState> _idleState;
    std::unique_ptr<IState> _chasingState;
    std::unique_ptr<IState> _attackState;
};

} // namespace Implementations
