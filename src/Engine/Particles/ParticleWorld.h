#pragma once

#include "Engine/Particles/ParticleSystem.h"

namespace Engine
{

class Camera;
class DrawList;

/// Steps and draws the particle systems that have something to do. Sprites share an atlas, so all make one draw call.
class ParticleWorld final : public Object
{
public:
    ParticleWorld();

    /// Systems are drawn in the order in which they were played.
    void Draw(const Camera& camera, DrawList& list);

    ActiveList<ParticleSystem> systems;
    /// Apart from the game's numbers, which effects must not disturb.
    RandomGenerator seeds;

private:
    void Step();
};

/// Scaling an effect's object scales the effect, evenly.
inline float EffectScale(const Transform::Pose& pose)
{
    const Vector3 scale = glm::abs(pose.scale);
    return std::max({scale.x, scale.y, scale.z});
}

} // namespace Engine
