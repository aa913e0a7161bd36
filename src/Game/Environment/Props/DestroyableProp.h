#pragma once

#include "Engine/Physics/Collision.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Units/Health/IDestroyable.h"

/// Falls apart into loose pieces, once.
class DestroyableProp : public Component, public IDestroyable
{
public:
    static void Describe(Type<DestroyableProp>& type);

    void Destroy(Vector3 hitPoint) override;
    void Destroy() { Destroy(Vector3()); }
    /// Removes the pieces after `_autoDisableTime`.
    Task<> DisableParts();

    bool IsDestroyed() const { return _destroyed; }

private:
    void Awake() override;
    void Scatter(Vector3 hitPoint) const;

    Ref<Collider> _mainCollider;
    Ref<Renderer> _defaultMeshRenderer;
    std::vector<Ref<Rigidbody>> _destroyableParts;
    float _destroyForce = 0;
    std::vector<Ref<DestroyableProp>> _linkedProps;
    bool _autoDisable = false;
    float _autoDisableTime = 0; // seconds
    bool _destroyed = false;
};

namespace Implementations
{

/// Breaks when it lands on one of its layers.
class BoulderProp : public DestroyableProp, public IContactListener
{
public:
    static void Describe(Type<BoulderProp>& type);

    ActionList<> OnDestroyedEvent;

private:
    void OnCollisionEnter(const Collision& collision) override;

    LayerMask _destroyingMask;
};

} // namespace Implementations
