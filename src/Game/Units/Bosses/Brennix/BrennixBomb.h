#pragma once

#include "Engine/Physics/Physics.h"
#include "Game/Units/Projectiles/ProjectileBehaviour.h"

namespace Implementations
{

/// Falls, drifts into the play plane, and bursts on its first contact.
class BrennixBomb final : public ::Game::ProjectileBehaviour, public IContactListener
{
public:
    static void Describe(Type<BrennixBomb>& type);

    void Launch(Vector3 direction) override;
    /// Shows the blast without hurting anything.
    void Destroy();
    /// Hides the bomb and leaves its effect where it was.
    void Release();

private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Blast();

    Ref<Rigidbody> _rigidbody;
    LayerMask _collisionMask;
    float _fallSpeed = 0; // acceleration on top of gravity
    LayerMask _explousionMask;
    Vector3 _explousionOriginOffset;
    float _explodeRadius = 0;
    float _explodeForce = 0;
    int _damage = 0;
    Ref<Transform> _explousion;
    bool _launched = false;
};

} // namespace Implementations
