/*
 * Declares a standing enemy with what a throw needs: the projectile contract, the throw point, the
 * path and the boomerang now in flight. The attack state hands each new boomerang to
 * HandleProjectaileCreation, and the reference kept there bars the next throw.
 */
#pragma once

#include "Assets/AssetsManager.h"
#include "Game/Levels/LevelManager.h"
#include "Game/Tools/Animation/AnimatorEventsListener.h"
#include "Game/Units/Enemies/Sentinels/StandingEnemy.h"
#include "Game/Units/Projectiles/BoomerangBehaviour.h"

namespace Game
{

/// Throws one boomerang at a time round a loop of points. It does nothing until the level has started.
class BoomerangThrowerBehaviour final : public StandingEnemy
{
public:
    using AssetsManager = Implementations::Assets::AssetsManager;
    using Contract = Implementations::Assets::AddressableInstantiateContract<BoomerangBehaviour>;

    static void Describe(Type<BoomerangThrowerBehaviour>& type);
    // Must run before InitializeStateMachine, which uses the asset manager, and before the first
    // update, which asks the level manager.
    void Construct(AssetsManager& assetManager, Levels::LevelManager& levelManager);

    bool CanThrow() const { return !_currentProjectile; }
    void HandleProjectaileCreation(BoomerangBehaviour& projectile);

private:
    void Update() override;
    void FixedUpdate() override;
    void InitializeStateMachine() override;
    void HandleProjectileDisappearance();

    Contract _projectilePrefab;
    Ref<AnimatorEventsListener> _eventListener;
    Ref<Transform> _throwPoint;
    // In order of flight; the throw adds the hand at both ends.
    std::vector<Ref<Transform>> _path;

    AssetsManager* _assetManager = nullptr;
    Ref<Levels::LevelManager> _levelManager;
    Ref<BoomerangBehaviour> _currentProjectile;
};

} // namespace Game
