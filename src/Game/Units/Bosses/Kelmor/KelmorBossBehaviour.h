#pragma once

#include "Engine/Physics/Collision.h"
#include "Game/Units/Enemies/BaseEnemy.h"

namespace Game
{

/// A boss who clings to a surface, where he can be hurt, and dashes to the next as an immortal fireball.
/// He does not wait for the level to start.
class KelmorBossBehaviour final : public BaseEnemy, public IContactListener
{
public:
    static void Describe(Type<KelmorBossBehaviour>& type);

    IState* IdleState() const { return _idleState.get(); }
    IState* AggroState() const { return _aggroState.get(); }
    IState* AttackState() const { return _attackState.get(); }
    const Transform& WallFeetPoint() const { return *_wallFeetPoint; }

    void SetAttackProgress(float progress) const { OnAttackProgressChanged.Invoke(progress); }
    void TransformToFireball();
    void TransformToHuman();
    void ToggleImmortal(bool isActive) override;
    void ToggleFireTransformFX(bool active, Vector3 direction) const;

    Vector3 LastAimPoint;
    Vector3 DefaultRotation{0, 180, 0}; // on a floor

    Event<bool> OnImmortalChanges;
    Event<float> OnAttackProgressChanged;
    Event<const Collision&> OnCollision;
    Event<> OnBecameFireball;
    Event<> OnBecameHuman;

private:
    void InitializeStateMachine() override;
    void OnCollisionEnter(const Collision& collision) override { OnCollision.Invoke(collision); }
    void TakeForm(bool fireball);

    Ref<GameObject> _fireballProjectile;
    Ref<GameObject> _fireballParticles;
    Ref<Transform> _wallFeetPoint; // as he hangs, as far from the pivot across the level as he keeps from the stone
    std::vector<Ref<GameObject>> _mainMeshObjects;
    LayerMask _aimLayerMask;

    std::unique_ptr<IState> _idleState;
    std::unique_ptr<IState> _aggroState;
    std::unique_ptr<IState> _attackState;
};

} // namespace Game
