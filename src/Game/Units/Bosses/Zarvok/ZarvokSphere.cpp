/*
 * Takes a conjured sphere from being held to its burst, with the particles and sounds that go with
 * it. The sphere sits on one layer while held and another in flight, spins as it updates, and
 * destroys itself when a strike counts. Effects and audio subscribe to its OnSpawned and OnHitted
 * in Awake and react from there, so they miss an event raised earlier.
 */
#include "Game/Units/Bosses/Zarvok/ZarvokSphere.h"

namespace Game
{

void ZarvokSphereBehaviour::Describe(Type<ZarvokSphereBehaviour>& type)
{
    type.Base<ConjuredProjectile>()
        .Field("_rotationSpeed", &ZarvokSphereBehaviour::_rotationSpeed)
        .Field("_inactiveLayer", &ZarvokSphereBehaviour::_inactiveLayer)
        .Field("_activeLayer", &ZarvokSphereBehaviour::_activeLayer);
}

void ZarvokSphereBehaviour::Launch(Vector3 direction)
{
    // The layer changes first, so the sphere is already on its flight layer when the base class
    // launches it.
    GetGameObject().SetLayer(_activeLayer);
    ConjuredProjectile::Launch(direction);
}

void ZarvokSphereBehaviour::Release()
{
    GetGameObject().SetLayer(_inactiveLayer);
    ConjuredProjectile::Release();
}

void ZarvokSphereBehaviour::Update()
{
    // Multiplying on the right turns the sphere about its own forward axis, not the world's. At 90
    // degrees a second, a frame of 0.02 seconds adds 1.8 degrees.
    GetTransform().SetRotation(GetTransform().Rotation() * AngleAxis(_rotationSpeed * Time::Delta(), Axis3::Forward));
}

void ZarvokSphereBehaviour::OnCollisionEnter(const Collision& collision)
{
    if (Strike(collision.other))
        Destroy();
}

void VarnikSphereEffects::Describe(Type<VarnikSphereEffects>& type)
{
    type.Field("OnHittedEvent", &VarnikSphereEffects::OnHittedEvent)
        .Field("OnSpawnedEvent", &VarnikSphereEffects::OnSpawnedEvent)
        .Field("_sphere", &VarnikSphereEffects::_sphere, Required)
        .Field("_hitParticles", &VarnikSphereEffects::_hitParticles)
        .Field("_spawnParticles", &VarnikSphereEffects::_spawnParticles);
}

void VarnikSphereEffects::Awake()
{
    _sphere->OnSpawned.Subscribe(this, &VarnikSphereEffects::HandleSpawn);
    _sphere->OnHitted.Subscribe(this, &VarnikSphereEffects::HandleHit);
}

void VarnikSphereEffects::HandleSpawn()
{
    for (const Ref<ParticleSystem>& system : _spawnParticles)
        system->Restart();
    // Brings back the particles that HandleHit detached, so that the next hit bursts from the
    // sphere's centre.
    for (const Ref<ParticleSystem>& system : _hitParticles)
    {
        system->GetTransform().SetParent(&_sphere->GetTransform());
        system->GetTransform().SetLocalPosition({});
    }
    OnSpawnedEvent.Invoke();
}

void VarnikSphereEffects::HandleHit()
{
    for (const Ref<ParticleSystem>& system : _hitParticles)
    {
        // Detached first, the burst stays at the point of impact and is not removed along with the
        // sphere.
        system->GetTransform().SetParent(nullptr);
        system->Restart();
    }
    OnHittedEvent.Invoke();
}

} // namespace Game

namespace Implementations::Audio
{

void ZarvokSphereAudioPlayer::Describe(Type<ZarvokSphereAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_zarvok", &ZarvokSphereAudioPlayer::_zarvok, Required)
        .Field("_spawnedKey", &ZarvokSphereAudioPlayer::_spawnedKey)
        .Field("_destroyedKey", &ZarvokSphereAudioPlayer::_destroyedKey);
}

void ZarvokSphereAudioPlayer::Awake()
{
    _zarvok->OnSpawned.Subscribe(this, [this] { PlayKey(_spawnedKey); });
    _zarvok->OnHitted.Subscribe(this, [this] { PlayKey(_destroyedKey); });
}

} // namespace Implementations::Audio
