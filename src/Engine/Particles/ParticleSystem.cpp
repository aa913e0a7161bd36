/*
 * Emits and ages the particles of one system and passes its operations down the tree of objects.
 * Begin resets the clocks and puts the system on the list of ParticleWorld, which then calls Step:
 * it moves the old particles, emits new ones by time and distance, and ends the system once it and
 * everything below are idle. Spawn is the one place where particles are made. Emission keeps
 * fractions owed between frames, so rates hold at any frame length.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Core/Application.h"
#include "Engine/Particles/ParticleWorld.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

namespace
{

// Goes on through objects that have no system, so a gap in the tree does not cut off what is below
// it.
template <class Visitor>
void VisitSystems(const GameObject& object, const Visitor& visit)
{
    if (auto* system = object.GetComponent<ParticleSystem>())
        visit(*system);
    for (const auto& child : object.Children())
        VisitSystems(*child, visit);
}

} // namespace

template <class Visitor>
void ParticleSystem::ForTree(const Visitor& visit)
{
    visit(*this);
    for (const auto& child : GetGameObject().Children())
        VisitSystems(*child, visit);
}

void ParticleSystem::Play()
{
    ForTree([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Restart()
{
    // Begin ignores a system that is still emitting, so Stop has to come first. Clear follows it,
    // because Stop may add the last points of a trail.
    Stop();
    Clear();
    Play();
}

void ParticleSystem::Stop()
{
    ForTree(
        [](ParticleSystem& system)
        {
            // A trail reaches all the way to where it was stopped.
            if (system._emitting && system._time >= 0)
                system.EmitOverDistance(system.GetTransform().DrawnPose());
            system._playing = system._emitting = system._playWhenEnabled = false;
        });
}

void ParticleSystem::Clear()
{
    ForTree([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count)
{
    if (!GetGameObject().IsActiveInHierarchy() || !IsEnabled())
        return;
    // Particles emitted by hand need the system listed, or nothing would move or remove them. This
    // does not make it count as playing.
    Wake();
    const Transform::Pose pose = GetTransform().DrawnPose();
    for (int index = 0; index < std::min(count, maxParticles); ++index)
        Spawn(pose);
}

bool ParticleSystem::IsPlaying() const
{
    return _playing || _playWhenEnabled;
}

bool ParticleSystem::IsAlive() const
{
    bool alive = HasWork();
    VisitSystems(GetGameObject(), [&](const ParticleSystem& system) { alive = alive || system.HasWork(); });
    return alive;
}

void ParticleSystem::SetShapeMesh(SkinnedMeshRenderer* renderer)
{
    ForTree([&](ParticleSystem& system) { system._shapeMesh = renderer; });
}

void ParticleSystem::OnEnable()
{
    const bool flows = rate > 0 || rateOverDistance > 0 || loop;
    // A system with only a burst reserves just that: a burst of 20 with a limit of 128 takes room
    // for 20.
    _particles.reserve(static_cast<size_t>(flows ? maxParticles : std::clamp(burst, 0, maxParticles)));

    if (playOnEnable)
        Play();
    else if (_playWhenEnabled)
        Begin();
    // Pooled effects are put in place after they are activated, which must not leave a trail.
    if (playOnEnable || _playWhenEnabled)
        ForTree([](ParticleSystem& system) { system._lastPosition.reset(); });
    _playWhenEnabled = false;
}

void ParticleSystem::OnDisable()
{
    // Leaving the list here bypasses Finish, so neither OnStopped nor the stop action follows from
    // disabling.
    _entry.Leave();
    _particles.clear();
    _playing = _emitting = _playWhenEnabled = false;
}

void ParticleSystem::Begin()
{
    if (!IsActiveAndEnabled())
    {
        // The component and its object can both be switched on before OnEnable has run. The
        // request is then kept for OnEnable; otherwise it is dropped.
        _playWhenEnabled = IsEnabled() && GetGameObject().IsActiveInHierarchy();
        return;
    }
    if (_emitting)
        return;
    if (facing == ParticleFacing::Ribbon)
        _particles.clear();

    Wake();
    _playing = _emitting = _burstIsDue = true;
    // The clock runs up to 0 through the delay: a delay of 0.5 starts it at -0.5.
    _time = -delay;
    _owedByTime = 0;
    // One point is owed from the start, which puts the first point of a trail exactly where the
    // movement began.
    _owedByDistance = 1;
    _lastPosition = GetTransform().DrawnPose().position;
}

void ParticleSystem::Wake()
{
    if (_entry.IsListed())
        return;
    auto& world = GetSystem<ParticleWorld>();
    _random = RandomGenerator(world.seeds.Next());
    world.systems.Add(*this, _entry);
}

float ParticleSystem::DeltaTime() const
{
    return unscaledTime ? Time::UnscaledDelta() : Time::Clock().delta;
}

void ParticleSystem::Step()
{
    const Transform::Pose pose = GetTransform().DrawnPose();
    // Moving comes first, so that particles born in this frame are not aged by the whole of it.
    Move(pose, DeltaTime());
    if (_emitting)
        EmitOverTime(pose, DeltaTime());
    // The system's own state is tested first, which spares walking the tree while it is busy. A
    // parent stays listed until the systems below have ended too.
    if (!HasWork() && !IsAlive())
        Finish();
}

void ParticleSystem::Move(const Transform::Pose& pose, float seconds)
{
    const Quaternion toOwnSpace = localSpace ? glm::inverse(pose.rotation) : Quaternion();
    // Local velocities are in the emitter's axes, so gravity is turned into them to keep pulling
    // down in the world.
    const Vector3 fall = toOwnSpace * Vector3(0, -gravity * seconds, 0);
    // An exponential makes drag independent of the frame rate: with a drag of 1, one step of 0.1 s
    // and two of 0.05 s both keep about 0.905.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles)
    {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + fall;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Removal keeps the remaining order, oldest first, which a ribbon is drawn by.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOverTime(const Transform::Pose& pose, float seconds)
{
    // Only time after the delay counts. From -0.1, a step of 0.3 ends at 0.2; at a rate of 12 that
    // owes 2.4, so 2 are emitted and 0.4 is carried over.
    const float before = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0)
    {
        _lastPosition = pose.position;
        return;
    }

    if (std::exchange(_burstIsDue, false))
        Emit(burst);
    EmitOverDistance(pose);
    // Without looping, time past the duration earns nothing, so a long last frame does not emit
    // extra.
    _owedByTime += rate * ((loop ? _time : std::min(_time, duration)) - before);
    const float due = std::floor(_owedByTime);
    _owedByTime -= due;
    // The limit is applied before the conversion, which keeps a huge count within an int. The
    // surplus is dropped, not owed.
    Emit(static_cast<int>(std::min(due, static_cast<float>(maxParticles))));

    if (_time < duration)
        return;
    _emitting = loop;
    // Each new cycle brings its burst again. A loop with no duration has no cycles: it bursts once
    // and then flows at its rate.
    _burstIsDue = duration > 0;
    _time = duration > 0 ? std::fmod(_time, duration) : 0;
}

void ParticleSystem::EmitOverDistance(const Transform::Pose& pose)
{
    const Vector3 from = _lastPosition.value_or(pose.position);
    _lastPosition = pose.position;
    // A jump too long for the budget is covered more thinly.
    const float gained =
        std::min(glm::distance(from, pose.position) * rateOverDistance, static_cast<float>(maxParticles - 1));
    // Also prevents a division by zero below when the emitter has not moved.
    if (!(gained > 0))
        return;

    const float owedBefore = _owedByDistance;
    // With 0.4 owed and 2 gained, 2 points are due, at shares (1 - 0.4) / 2 = 0.3 and 0.8 of the
    // way, and 0.4 stays owed.
    const int due = static_cast<int>(owedBefore + gained);
    _owedByDistance += gained - static_cast<float>(due);
    Transform::Pose along = pose;
    for (int index = 1; index <= due; ++index)
    {
        const float share = (static_cast<float>(index) - owedBefore) / gained;
        along.position = Lerp(from, pose.position, share);
        // Points nearer the start were passed earlier in the frame, so they begin with more age.
        Spawn(along, (1 - share) * DeltaTime());
    }
}

Vector3 ParticleSystem::PickDirection()
{
    if (shape == ParticleShape::Box)
        return Axis3::Forward;
    // An even pick of z with an even turn spreads directions evenly over the sphere. The cone just
    // raises the lowest z: an angle of 60 degrees gives 0.5 to 1.
    const float lowest = shape == ParticleShape::Cone ? std::cos(glm::radians(angle)) : -1;
    const float z = shape == ParticleShape::Circle ? 0 : _random.Range(lowest, 1.0f);
    const float turn = _random.Range(0.0f, 2 * Pi);
    return {Vector2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

void ParticleSystem::Spawn(const Transform::Pose& pose, float age)
{
    if (std::ssize(_particles) >= maxParticles)
    {
        // At the limit a sprite system refuses the newcomer, while a ribbon gives up its oldest
        // point so that its head can go on.
        if (facing != ParticleFacing::Ribbon)
            return;
        _particles.erase(_particles.begin());
    }

    const Vector3 direction = PickDirection();
    Particle particle;
    particle.position = direction * radius.Pick(_random);
    if (shape == ParticleShape::Box)
        particle.position = box * (Vector3{_random.Value(), _random.Value(), _random.Value()} - 0.5f);
    particle.velocity = direction * speed.Pick(_random);
    particle.size = size.Pick(_random);
    particle.rotation = rotation.Pick(_random);
    particle.spin = spin.Pick(_random);
    particle.lifetime = lifetime.Pick(_random);
    particle.age = age;
    if (!colors.empty())
        particle.color = colors[_random.Next() % colors.size()];

    if (localSpace)
        particle.velocity += glm::inverse(pose.rotation) * drift;
    else
    {
        const float scale = EffectScale(pose);
        particle.position = pose.position + pose.rotation * particle.position * scale;
        particle.velocity = (pose.rotation * particle.velocity + drift) * scale;
        particle.size *= scale;
    }

    // Only the starting point comes from the mesh; the direction and speed picked from the shape
    // stay.
    if (_shapeMesh && _shapeMesh->SharedMesh() != nullptr)
    {
        const Vector3 vertex = _shapeMesh->VertexPosition(_random.Next());
        particle.position = localSpace ? GetTransform().InverseTransformPoint(vertex) : vertex;
    }
    _particles.push_back(particle);
}

void ParticleSystem::Finish()
{
    // Leaving before the event lets a listener's Play list the system again. The check after it
    // then skips the stop action, which would end the new run.
    _entry.Leave();
    _playing = false;
    OnStopped.Invoke();
    if (_entry.IsListed()) // A listener played it again.
        return;
    if (stopAction == ParticleStopAction::Deactivate)
        GetGameObject().SetActive(false);
    else if (stopAction == ParticleStopAction::Destroy)
        GetGameObject().Destroy();
}

} // namespace Engine
