#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Particles/ParticleSettings.h"
#include "Engine/Scene/Transform.h"

#include <optional>

namespace Engine
{

class SkinnedMeshRenderer;

struct Particle
{
    Vector3 position; ///< Relative to the emitter's pose for a system in local space.
    Vector3 velocity;
    Color color;
    float size = 1;
    float rotation = 0; ///< degrees
    float spin = 0;
    float age = 0;
    float lifetime = 1;
};

/// Emits and moves sprites, or lays a trail. An effect is a tree of these: every operation also reaches the systems
/// on the objects below. An idle system costs nothing per frame. Disabling one clears it.
class ParticleSystem final : public Component, public ParticleSettings
{
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts each system that is not emitting; particles that are still alive stay.
    void Play();
    /// Clears, rewinds to time 0 and plays.
    void Restart();
    /// Ends emission, and lets the particles live out their time.
    void Stop();
    void Clear();
    /// Adds particles to this system alone, at once.
    void Emit(int count);

    /// True from `Play` until `Stop`, or until the last particle of an effect that ends by itself has gone.
    bool IsPlaying() const;
    /// True while anything is being emitted or shown.
    bool IsAlive() const;

    /// Makes particles start on the surface of a character. Null restores the shape.
    void SetShapeMesh(SkinnedMeshRenderer* renderer);

    bool IsEmitting() const { return _emitting; }
    /// This system's own, oldest first.
    const std::vector<Particle>& Particles() const { return _particles; }

    /// The last particle of this system and of those below has gone.
    Event<> OnStopped;

private:
    friend class ParticleWorld;

    void OnEnable() override;
    void OnDisable() override;

    template <class Visitor>
    void ForTree(const Visitor& visit);
    bool HasWork() const { return _emitting || !_particles.empty(); }
    void Begin();
    void Wake();
    void Step();
    void Move(const Transform::Pose& pose, float seconds);
    float DeltaTime() const;
    void EmitOverTime(const Transform::Pose& pose, float seconds);
    void EmitOverDistance(const Transform::Pose& pose);
    void Spawn(const Transform::Pose& pose, float age = 0);
    Vector3 PickDirection();
    void Finish();

    std::vector<Particle> _particles;
    Ref<SkinnedMeshRenderer> _shapeMesh;
    RandomGenerator _random;
    std::optional<Vector3> _lastPosition;
    float _time = 0; // Negative during the delay.
    float _owedByTime = 0;
    float _owedByDistance = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _burstIsDue = false;
    bool _playWhenEnabled = false;
    ActiveList<ParticleSystem>::Entry _entry;
};

} // namespace Engine
