/*
 * Applies play, restart or stop to a list of particle systems. Playing and stopping look at the
 * current state first and leave a system alone that is already there, while ReloadParticles
 * restarts it even in mid-run.
 */
#include "Game/Effects/ParticlesController.h"

namespace Game::Effects
{

void ParticlesController::PlayParticles(Particles particles)
{
    for (const Ref<ParticleSystem>& system : particles)
    {
        if (system && !system->IsPlaying())
            system->Play();
    }
}

void ParticlesController::ReloadParticles(Particles particles)
{
    for (const Ref<ParticleSystem>& system : particles)
    {
        if (system)
            system->Restart();
    }
}

void ParticlesController::StopParticles(Particles particles)
{
    for (const Ref<ParticleSystem>& system : particles)
    {
        if (system && system->IsPlaying())
            system->Stop();
    }
}

} // namespace Game::Effects
