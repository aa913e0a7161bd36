#pragma once

#include "Game/Units/Projectiles/ContactProjectile.h"
#include "Services/Assets/IAssetInstance.h"

namespace Implementations
{

/// A pooled missile that flies straight, and goes back to its pool at its first contact.
class DirectionalProjectileBehaviour final : public Services::Assets::AssetInstance<Game::ContactProjectile>
{
public:
    static void Describe(Type<DirectionalProjectileBehaviour>& type);

    void Launch(Vector3 direction) override;
    /// Stops it and hands it back.
    void Release();
    /// The same, as if it had struck something.
    void Destroy();

private:
    void OnDisable() override { ReleaseInstance(); }
    void OnCollisionEnter(const Collision& collision) override { HandleContact(collision.other); }
    void OnTriggerEnter(Collider& other) override { HandleContact(other.GetGameObject()); }
    void HandleContact(const GameObject& other);

    bool _launched = false;
};

} // namespace Implementations
