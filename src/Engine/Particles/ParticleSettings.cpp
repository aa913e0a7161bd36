/*
 * Connects particle settings to authored content. Describe binds each field name to a member of
 * the settings base, offers two actions and adds a check on the values, while FloatRange reads its
 * own two ends.
 */
#include "Engine/Particles/ParticleSettings.h"

#include "Engine/Content/Type.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine
{

void FloatRange::Read(const ContentNode& node, Reader& reader)
{
    Vector2 ends;
    ReadValue(ends, node, reader);
    // The ends may come in either order: [5, 2] becomes min 2 and max 5, so code that reads max as
    // the largest value holds.
    min = std::min(ends.x, ends.y);
    max = std::max(ends.x, ends.y);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type)
{
    using Self = ParticleSettings;
    // The check at the end guards later arithmetic. Drawing divides age by lifetime, and a
    // positive min makes every pick positive; OnEnable clamps the burst between 0 and
    // maxParticles, which needs a limit that is not negative.
    type.Field("playOnEnable", &Self::playOnEnable)
        .Field("loop", &Self::loop)
        .Field("delay", &Self::delay)
        .Field("duration", &Self::duration)
        .Field("unscaledTime", &Self::unscaledTime)
        .Field("stopAction", &Self::stopAction)
        .Field("burst", &Self::burst)
        .Field("rate", &Self::rate)
        .Field("rateOverDistance", &Self::rateOverDistance)
        .Field("maxParticles", &Self::maxParticles)
        .Field("shape", &Self::shape)
        .Field("radius", &Self::radius)
        .Field("angle", &Self::angle)
        .Field("box", &Self::box)
        .Field("localSpace", &Self::localSpace)
        .Field("lifetime", &Self::lifetime)
        .Field("speed", &Self::speed)
        .Field("drift", &Self::drift)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("rotation", &Self::rotation)
        .Field("spin", &Self::spin)
        .Field("sprite", &Self::sprite)
        .Field("additive", &Self::additive)
        .Field("facing", &Self::facing)
        .Field("stretch", &Self::stretch)
        .Field("flutter", &Self::flutter)
        .Field("depthBias", &Self::depthBias)
        .Field("size", &Self::size)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("colors", &Self::colors)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("alphaOverLife", &Self::alphaOverLife)
        .Action("Play", &ParticleSystem::Play)
        .Action("Restart", &ParticleSystem::Restart)
        .Check([](const ParticleSystem& system) { return system.lifetime.min > 0 && system.maxParticles > 0; },
               "lifetime and maxParticles must be above 0");
}

} // namespace Engine
