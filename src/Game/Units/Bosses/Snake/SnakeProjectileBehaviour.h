#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/Units/Projectiles/ProjectileBehaviour.h"
#include "Services/Assets/IAssetInstance.h"

namespace Implementations
{

/// Flies to a point and opens its kill box there. In flight it is harmless.
class SnakeProjectileBehaviour final : public Services::Assets::AssetInstance<::Game::ProjectileBehaviour>
{
public:
    static void Describe(Type<SnakeProjectileBehaviour>& type);

    using ProjectileBehaviour::Launch;
    void Launch(Vector3 startPoint, Vector3 targetPoint);
    void Release();

private:
    void FixedUpdate() override;
    void OnDisable() override { _killBoxAnimator->SetTrigger("Disable"); }
    Task<> Explode();

    Ref<Animator> _killBoxAnimator;
    float _movementSpeed = 0;
    float _releaseTime = 0; // seconds from the explosion to the pool

    Vector3 _targetPoint;
    bool _explode = false;
};

} // namespace Implementations
