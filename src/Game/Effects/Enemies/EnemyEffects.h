#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Game/Effects/ParticlesController.h"

namespace Game
{
class BaseEnemy;
class RollingEnemyBehaviour;
} // namespace Game

/// Covers the rolling enemy's changes of shape.
class RollingEnemyEffects final : public Game::Effects::ParticlesController
{
public:
    static void Describe(Type<RollingEnemyEffects>& type);

private:
    void Awake() override;
    void HandleStateChanges() { ReloadParticles(_particles); }

    Ref<Game::RollingEnemyBehaviour> _rollingBehaviour;
    std::vector<Ref<ParticleSystem>> _particles;
};

namespace Game::Effects
{

/// Plays particles when an enemy dies, and stops those that belong to its life.
class EnemyDeathParticles final : public ParticlesController
{
public:
    static void Describe(Type<EnemyDeathParticles>& type);

private:
    void Awake() override;

    Ref<BaseEnemy> _enemy;
    std::vector<Ref<ParticleSystem>> _particles;
    std::vector<Ref<ParticleSystem>> _endingParticles;
};

/// Drains the colour from a dead enemy, in real time.
class EnemyDeathMonocromeFX final : public Component
{
public:
    static void Describe(Type<EnemyDeathMonocromeFX>& type);

private:
    void Awake() override;
    Task<> Fade();

    std::vector<Ref<Renderer>> _renderers;
    Ref<BaseEnemy> _enemy;
    float _speed = 0; // fades a second
    std::vector<MaterialPropertyBlock> _propertyBlocks;
};

} // namespace Game::Effects
