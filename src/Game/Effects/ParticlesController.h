#pragma once

#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"

#include <span>

namespace Game::Effects
{

/// Base of the components that answer events with particles. Empty entries are skipped.
class ParticlesController : public Component
{
public:
    /// One system or a list of them, for the length of a call.
    class Particles : public std::span<const Ref<ParticleSystem>>
    {
    public:
        Particles(const Ref<ParticleSystem>& one) : span(&one, 1) {}
        Particles(const std::vector<Ref<ParticleSystem>>& many) : span(many) {}
    };

    /// Leaves alone those that are playing.
    virtual void PlayParticles(Particles particles);
    /// Starts them over.
    virtual void ReloadParticles(Particles particles);
    virtual void StopParticles(Particles particles);
};

} // namespace Game::Effects
