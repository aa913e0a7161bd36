/*
 * Implements the parts of a hero skin, each of which finds its target on the implementor by key.
 * The mesh and death sound parts set values directly, while the particle parts load an effect in a
 * task and attach it once it arrives. That task is kept in _loading, so that an interrupted skin
 * can stop the load and give the asset back.
 */
#include "Game/Store/Skins/SkinBehaviours.h"

#include "Engine/Rendering/Model.h"
#include "Game/Audio/DeathCry.h"
#include "Game/Effects/PlayerEffects.h"

namespace Implementations
{

namespace
{

// The presence of an object under this name is the whole test; the object itself is not used.
bool IsArcadeIdle(const IImplementor& implementor)
{
    return implementor.Get<Object>("IsArcadeIdle") != nullptr;
}

} // namespace

void HeroMeshChangeBehaviour::Describe(Type<HeroMeshChangeBehaviour>& type)
{
    type.Field("_skinMesh", &HeroMeshChangeBehaviour::_skinMesh, Required)
        .Field("_skinMaterial", &HeroMeshChangeBehaviour::_skinMaterial)
        .Field("_meshKey", &HeroMeshChangeBehaviour::_meshKey, Required);
}

void HeroMeshChangeBehaviour::Perform(IImplementor& implementor)
{
    auto* renderer = implementor.Get<SkinnedMeshRenderer>(_meshKey);
    // Without a renderer the hero keeps its present mesh and material, and the skin's other
    // behaviours still run.
    if (renderer == nullptr)
    {
        Log::Error("Error, mesh renderer doesn't exist!");
        return;
    }
    renderer->SetSharedMesh(_skinMesh);
    renderer->SetSharedMaterial(_skinMaterial);
}

void HeroParticlesBehaviour::Revoke()
{
    // The load is stopped before the asset is revoked, so that Attach cannot resume and work on an
    // effect that has been given up.
    _loading.Stop();
    _assetManager->RevokeAsset(_particlesFX);
}

void HeroMeshFXChangeBehaviour::Describe(Type<HeroMeshFXChangeBehaviour>& type)
{
    type.Field("_particlesFX", &HeroMeshFXChangeBehaviour::_particlesFX, Required)
        .Field("_meshKey", &HeroMeshFXChangeBehaviour::_meshKey, Required);
}

// Mirrors the condition in Perform: where the arcade idle object exists no effect was loaded, so
// there is none to revoke.
void HeroMeshFXChangeBehaviour::Interrupt(IImplementor& implementor)
{
    if (!IsArcadeIdle(implementor))
        Revoke();
}

void HeroMeshFXChangeBehaviour::Perform(IImplementor& implementor)
{
    auto* mesh = implementor.Get<SkinnedMeshRenderer>(_meshKey);
    // The task is stored rather than dropped, because Revoke needs it to stop an unfinished load.
    if (mesh != nullptr && !IsArcadeIdle(implementor))
        _loading = Attach(mesh);
}

Task<> HeroMeshFXChangeBehaviour::Attach(Ref<SkinnedMeshRenderer> mesh)
{
    const Ref<ParticleSystem> particles = co_await _assetManager->GetAsset(_particlesFX, &mesh->GetTransform());
    // The emission shape is set before Play, so the first particles already come from the hero's
    // mesh.
    particles->SetShapeMesh(mesh.Get());
    particles->Play();
}

void HeroDeathSoundChanger::Describe(Type<HeroDeathSoundChanger>& type)
{
    type.Field("_playerDeathKeyProvider", &HeroDeathSoundChanger::_playerDeathKeyProvider, Required)
        .Field("_audioPlayerKey", &HeroDeathSoundChanger::_audioPlayerKey);
}

// Shared by Perform and Interrupt, which differ in the key they pass; an implementor without the
// player is left alone.
void HeroDeathSoundChanger::SetDeathKey(const IImplementor& implementor, const std::string& key) const
{
    if (auto* player = implementor.Get<Audio::DeathCry>(_audioPlayerKey))
        player->deathKey = key;
}

namespace Effects
{

void HeroTrailFXChangeBehaviour::Describe(Type<HeroTrailFXChangeBehaviour>& type)
{
    type.Field("_paritelcesFX", &HeroTrailFXChangeBehaviour::_particlesFX, Required)
        .Field("_playerEffectsKey", &HeroTrailFXChangeBehaviour::_playerEffectsKey);
}

void HeroTrailFXChangeBehaviour::Interrupt(IImplementor&)
{
    // Set by Perform when it found a target, so it also tells whether a load was started.
    if (_playerEffects)
        Revoke();
}

void HeroTrailFXChangeBehaviour::Perform(IImplementor& implementor)
{
    _playerEffects = implementor.Get<::Game::Effects::PlayerEffects>(_playerEffectsKey);
    if (_playerEffects)
        _loading = Attach();
}

Task<> HeroTrailFXChangeBehaviour::Attach()
{
    // A copy in the coroutine's own frame: a later Perform may reassign _playerEffects while this
    // load is suspended.
    const Ref<::Game::Effects::PlayerEffects> effects = _playerEffects;
    const Ref<ParticleSystem> particles = co_await _assetManager->GetAsset(_particlesFX, &effects->GetTransform());
    effects->SetTeleportTrailFX(particles.Get());

    Transform& trail = particles->GetTransform();
    // Clears whatever offset, rotation and scale the prefab brought, so the trail sits exactly on
    // its parent.
    trail.SetLocalPosition({});
    trail.SetLocalRotation({});
    trail.SetLocalScale(Vector3(1));
}

} // namespace Effects

} // namespace Implementations
