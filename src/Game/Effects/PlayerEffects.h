#pragma once

#include "Game/Effects/ParticlesController.h"

class Player;
class PlayerMovement;

namespace Game::Effects
{

class PlayerEffects : public ParticlesController
{
public:
    static void Describe(Type<PlayerEffects>& type);

    /// For a hero skin with a trail of its own. Null is none.
    void SetTeleportTrailFX(ParticleSystem* particles);
    ParticleSystem* TeleportTrailFX() const { return _teleportTrailFX.Get(); }

private:
    void Awake() override;

    void HandleTeleportStart();
    Task<> HandleTeleport();
    void HandleDeath() { PlayParticles(_bloodFX); }

    Ref<PlayerMovement> _playerMovement;
    Ref<Player> _player;
    Ref<ParticleSystem> _departureFX;
    Ref<ParticleSystem> _teleportFX;
    Ref<ParticleSystem> _teleportTrailFX;
    Ref<ParticleSystem> _bloodFX;
};

} // namespace Game::Effects
