#pragma once

#include "Assets/AssetsManager.h"
#include "Assets/Contracts.h"
#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Audio/AudioKeyProvider.h"
#include "Game/Behaviours/IBehaviour.h"

namespace Game::Effects
{
class PlayerEffects;
}

// What a hero skin is made of. Nothing restores the mesh or the trail, so every skin names its own.
namespace Implementations
{

class HeroMeshChangeBehaviour : public Object, public IBehaviour
{
public:
    static void Describe(Type<HeroMeshChangeBehaviour>& type);

    void Interrupt(IImplementor&) override {}
    void Perform(IImplementor& implementor) override;

private:
    const Model* _skinMesh = nullptr;
    const Material* _skinMaterial = nullptr;
    std::string _meshKey;
};

/// Puts a particle effect on the hero.
class HeroParticlesBehaviour : public Object, public IBehaviour
{
public:
    void Construct(Assets::AssetsManager& assetManager) { _assetManager = &assetManager; }

protected:
    /// Also gives up an effect that is still on its way.
    void Revoke();

    Assets::AssetsManager* _assetManager = nullptr;
    Assets::AddressableInstantiateContract<ParticleSystem> _particlesFX;
    Task<> _loading;
};

/// Particles that rise from the body; not on the island.
class HeroMeshFXChangeBehaviour : public HeroParticlesBehaviour
{
public:
    static void Describe(Type<HeroMeshFXChangeBehaviour>& type);

    void Interrupt(IImplementor& implementor) override;
    void Perform(IImplementor& implementor) override;

private:
    Task<> Attach(Ref<SkinnedMeshRenderer> mesh);

    std::string _meshKey;
};

class HeroDeathSoundChanger : public Object, public IBehaviour
{
public:
    static void Describe(Type<HeroDeathSoundChanger>& type);

    void Interrupt(IImplementor& implementor) override { SetDeathKey(implementor, ""); }
    void Perform(IImplementor& implementor) override { SetDeathKey(implementor, _playerDeathKeyProvider->Key()); }

private:
    void SetDeathKey(const IImplementor& implementor, const std::string& key) const;

    Audio::AudioKey _playerDeathKeyProvider;
    std::string _audioPlayerKey = "PlayerAudioPlayer";
};

namespace Effects
{

/// The streak of a teleport.
class HeroTrailFXChangeBehaviour : public HeroParticlesBehaviour
{
public:
    static void Describe(Type<HeroTrailFXChangeBehaviour>& type);

    void Interrupt(IImplementor& implementor) override;
    void Perform(IImplementor& implementor) override;

private:
    Task<> Attach();

    std::string _playerEffectsKey = "PlayerEffects";
    Ref<::Game::Effects::PlayerEffects> _playerEffects;
};

} // namespace Effects

} // namespace Implementations
