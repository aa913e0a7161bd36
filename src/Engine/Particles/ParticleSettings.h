#pragma once

#include "Engine/Content/Curve.h"
#include "Engine/Core/Random.h"

namespace Engine
{

class Sprite;

/// Authored as `[min, max]`, or as one number.
struct FloatRange
{
    float min = 0;
    float max = 0;

    float Pick(RandomGenerator& random) const { return Lerp(min, max, random.Value()); }
    void Read(const ContentNode& node, Reader& reader);
};

/// Where particles are born and which way they leave. Forward is the object's z.
enum class ParticleShape
{
    Sphere, ///< Outward.
    Circle, ///< Outward, in the plane across the forward axis.
    Cone,   ///< Within `angle` of forward.
    Box     ///< Forward.
};

enum class ParticleFacing
{
    Camera,
    Velocity, ///< Toward the camera, with the sprite's right along the motion.
    Emitter,  ///< Across the object's forward axis: a ring on the ground.
    Ribbon    ///< Joined into one strip from the oldest to the newest: a trail.
};

enum class ParticleStopAction
{
    None,
    Deactivate,
    Destroy
};

/// What a particle system emits. `docs/content/effects.md` describes the fields.
struct ParticleSettings
{
    bool playOnEnable = false;
    bool loop = false;
    float delay = 0;
    float duration = 0;
    bool unscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;

    int burst = 0;
    float rate = 0;
    float rateOverDistance = 0;
    int maxParticles = 128;

    ParticleShape shape = ParticleShape::Sphere;
    FloatRange radius;
    float angle = 25;
    Vector3 box{1, 1, 1};
    bool localSpace = false;

    FloatRange lifetime{1, 1};
    FloatRange speed;
    Vector3 drift;
    float gravity = 0;
    float drag = 0;
    FloatRange rotation;
    FloatRange spin;

    const Sprite* sprite = nullptr;
    bool additive = false;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0;
    float flutter = 0;
    float depthBias = 1.5f;
    FloatRange size{1, 1};
    Curve sizeOverLife;
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    Curve alphaOverLife;
};

} // namespace Engine
