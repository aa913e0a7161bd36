/*
 * Shows the hero's teleport and death as particles. The start of a teleport restarts the trail and
 * leaves the departure effect at the hero's centre; the arrival restarts its own effect and stops
 * the trail one frame later.
 */
#include "Game/Effects/PlayerEffects.h"

#include "Game/Units/Player/Player.h"
#include "Game/Units/Player/PlayerMovement.h"

namespace Game::Effects
{

void PlayerEffects::Describe(Type<PlayerEffects>& type)
{
    type.Field("_playerMovement", &PlayerEffects::_playerMovement, Required)
        .Field("_player", &PlayerEffects::_player, Required)
        .Field("_departureFX", &PlayerEffects::_departureFX)
        .Field("_teleportFX", &PlayerEffects::_teleportFX)
        .Field("_teleportTrailFX", &PlayerEffects::_teleportTrailFX)
        .Field("_bloodFX", &PlayerEffects::_bloodFX);
}

void PlayerEffects::Awake()
{
    _playerMovement->OnTeleported.Subscribe(this, &PlayerEffects::HandleTeleport);
    _playerMovement->OnTeleportStarted.Subscribe(this, &PlayerEffects::HandleTeleportStart);
    _player->OnDeath.Subscribe(this, &PlayerEffects::HandleDeath);
}

void PlayerEffects::SetTeleportTrailFX(ParticleSystem* particles)
{
    // Once replaced, the old trail is out of HandleTeleport's reach, so it has to be stopped here.
    StopParticles(_teleportTrailFX);
    _teleportTrailFX = particles;
}

void PlayerEffects::HandleTeleportStart()
{
    ReloadParticles(_teleportTrailFX);
    if (!_departureFX)
        return;
    // It stays behind, where the hero was.
    _departureFX->GetTransform().SetParent(nullptr);
    _departureFX->GetTransform().SetPosition(_player->PlayerCenterTransform().Position());
    ReloadParticles(_departureFX);
}

Task<> PlayerEffects::HandleTeleport()
{
    ReloadParticles(_teleportFX);
    co_await NextFrame();
    // The field is read after the wait, so a trail swapped in during that frame is the one
    // stopped.
    StopParticles(_teleportTrailFX);
}

} // namespace Game::Effects
