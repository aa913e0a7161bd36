/*
 * Declares the hero's two particle components: one plays an effect at a stat upgrade, the other
 * keeps one up while a boost lasts.
 */
#pragma once

#include "ArcadeIdle/Effects/HeldEffect.h"
#include "ArcadeIdle/Stats/StatsConfig.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "Engine/Core/OrderedMap.h"
#include "Game/Effects/ParticlesController.h"

#include <map>

namespace Implementations::Arcade::Effects
{

// Its subscription lasts from OnEnable to OnDisable, so upgrades made in between those spells play
// nothing.
class PlayerEffects : public ::Game::Effects::ParticlesController
{
public:
    static void Describe(Type<PlayerEffects>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<PlayerBehaviour> _player;
    Ref<ParticleSystem> _upgradeParticles;
};

/// Shows an effect for each boost in force.
class BoosterFX : public Component
{
public:
    static void Describe(Type<BoosterFX>& type) { type.Field("_particles", &BoosterFX::_particles); }
    void Construct(Assets::AssetsManager& assetsManager, BoostsManager& boostsManager, StatsConfig& statsConfig);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    Task<> Show(std::string id);
    void HandleBoostRemoved(const TemproraryBoost& boost);

    // A waiting Show holds a pointer to its contract in here, so the map must not change
    // meanwhile.
    OrderedMap<const StatData*, EffectContract> _particles;
    // Entries are made on first use and kept. The transparent comparison lets a string view be
    // looked up without building a string.
    std::map<std::string, HeldEffect, std::less<>> _activeParticles; // by the stat's id

    Assets::AssetsManager* _assetsManager = nullptr;
    Ref<BoostsManager> _boostsManager;
    const StatsConfig* _statsConfig = nullptr;
};

} // namespace Implementations::Arcade::Effects
