#pragma once

#include "Game/Units/Projectiles/ContactProjectile.h"
#include "Services/Assets/IAssetInstance.h"

namespace Game
{

/// A boss's pooled missile: held still until it is launched, and straight from then on.
class ConjuredProjectile : public Services::Assets::AssetInstance<ContactProjectile>
{
public:
    static void Describe(Type<ConjuredProjectile>& type)
    {
        type.Base<ContactProjectile>().Action("Destroy", &ConjuredProjectile::Destroy);
    }

    void Launch(Vector3 direction) override
    {
        SetMovementDirection(direction);
        _rigidbody->SetKinematic(false);
        GetTransform().SetRotation({});
        _rigidbody->AddForce(Normalized(direction) * _velocity, ForceMode::VelocityChange);
        _launched = true;
        OnLaunched.Invoke();
    }

    /// Stops it and hands it back.
    virtual void Release()
    {
        _launched = false;
        _rigidbody->SetVelocity({});
        _rigidbody->SetAngularVelocity({});
        _rigidbody->SetKinematic(true);
        ReleaseInstance();
    }

    /// The same, as if it had struck something.
    void Destroy()
    {
        OnHitted.Invoke();
        Release();
    }

    Event<ConjuredProjectile&> OnSpawned;

protected:
    /// False while it is held, and for what is not on its layers.
    bool Strike(const GameObject& other) const
    {
        if (!_launched || !IsTarget(other))
            return false;
        TryHurt(other);
        return true;
    }

private:
    void OnEnable() override { OnSpawned.Invoke(*this); }
    void Start() override { OnSpawned.Invoke(*this); }

    bool _launched = false;
};

} // namespace Game
