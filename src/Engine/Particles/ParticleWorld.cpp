/*
 * Steps the listed particle systems in the particle phase and draws them when the graphics ask for
 * the world. For each system and camera, Draw makes a short-lived ParticlePainter that fixes the
 * pose, view, blend and texture region once. LookOf then works out a particle's place, size and
 * colour at its present age, and the particles go to the draw list as separate quads or as one
 * strip. Drawing leaves the particles unchanged, so several cameras can show the same state.
 */
#include "Engine/Particles/ParticleWorld.h"

#include "Engine/Core/Application.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

namespace
{

/// Turns one system's particles into triangles for one camera.
class ParticlePainter
{
public:
    ParticlePainter(const ParticleSystem& system, const Camera& camera, DrawList& list)
        : _system(system), _list(list), _pose(system.GetTransform().DrawnPose()),
          _view(camera.GetTransform().Rotation()), _blend(system.additive ? Blend::Additive : Blend::Alpha)
    {
        // One direction serves the whole system. An orthographic camera looks the same way
        // everywhere, so its backward axis is used instead of the line to its position.
        const Vector3 toCamera = camera.IsOrthographic()
                                     ? _view * -Axis3::Forward
                                     : Normalized(camera.GetTransform().Position() - _pose.position);
        // Moves everything drawn this far toward the camera, while the simulated positions stay as
        // they are.
        _bias = toCamera * system.depthBias;
        if (system.sprite != nullptr)
        {
            // The region is chosen by the largest authored size on screen, so all particles share
            // it. The size over life is not counted.
            const float pixels = system.size.max * EffectScale(_pose) * camera.PixelsPerUnit(_pose.position);
            _region = system.sprite->Region(Vector2(std::clamp(pixels, 16.0f, MaxSpritePixels)));
        }
    }

    void DrawSprites() const
    {
        for (const Particle& particle : _system.Particles())
        {
            const Look look = LookOf(particle);
            Vector2 half(look.size / 2);
            float turn = glm::radians(particle.rotation);
            if (_system.facing == ParticleFacing::Velocity)
            {
                const Vector3 velocity = _system.localSpace ? _pose.rotation * particle.velocity : particle.velocity;
                // Only the part of the motion across the screen turns and stretches the sprite. A
                // seen speed of 4 with a stretch of 0.5 makes it 1 + 4 * 0.5 = 3 times as long.
                const Vector2 seen(glm::inverse(_view) * velocity);
                turn = std::atan2(seen.y, seen.x);
                half.x *= 1 + glm::length(seen) * _system.stretch;
            }
            if (_system.flutter > 0)
                half.y *= std::cos(2 * Pi * _system.flutter * particle.age + turn);

            const Quaternion plane = _system.facing == ParticleFacing::Emitter ? _pose.rotation : _view;
            const Vector2 along(std::cos(turn), std::sin(turn));
            _list.AddQuad(look.position, plane * Vector3(along * half.x, 0),
                          plane * Vector3(Vector2(-along.y, along.x) * half.y, 0), look.color, _region, _blend);
        }
    }

    void DrawRibbon() const
    {
        // There must be at least one particle, since the last index is taken as size() - 1; Draw
        // skips empty systems.
        const std::vector<Particle>& particles = _system.Particles();
        // While it is being laid, the strip ends at the emitter and not at the last point dropped.
        const size_t count = particles.size() + (_system.IsEmitting() ? 1 : 0);
        const auto pointAt = [&](size_t index)
        {
            // Lets the loop ask for the point after the last one and get the last again.
            index = std::min(index, count - 1);
            Look look = LookOf(particles[std::min(index, particles.size() - 1)]);
            if (index == particles.size())
                look.position = _pose.position + _bias;
            // Pointed at the tail and rounded at the head, also when all of it was laid in one frame.
            const auto fromTail = static_cast<float>(index);
            const auto fromHead = static_cast<float>(count - 1 - index);
            // With 10 points, the first has a width of 0, the seventh sqrt(0.6) = 0.77 of its
            // size, and the last sqrt(0.9 * 0.08) = 0.27.
            look.size *= std::sqrt(fromTail / static_cast<float>(count) * std::min((fromHead + 0.2f) / 2.5f, 1.0f));
            return look;
        };

        std::array<DrawVertex, 4> quad;
        Vector3 side;
        Vector3 previous = pointAt(0).position;
        for (size_t index = 0; index < count; ++index)
        {
            const Look look = pointAt(index);
            // The line from the previous point to the next, crossed with the view direction, gives
            // a side that faces the camera and bends smoothly at each point.
            const Vector3 across =
                Normalized(glm::cross(pointAt(index + 1).position - previous, _view * Axis3::Forward));
            // Points that coincide give no direction, and the last good side is kept.
            if (across != Vector3())
                side = across;
            // The texture is read along its middle column only, so the sprite gives the profile
            // across the strip and no pattern along it.
            quad[2] = {look.position + side * (look.size / 2), _region.uv.At({0.5f, 1}), look.color};
            quad[3] = {look.position - side * (look.size / 2), _region.uv.At({0.5f, 0}), look.color};
            if (index > 0)
                _list.AddQuad(quad, _region.texture, _blend);
            // The next quad starts from this very edge, which leaves no gaps. The corners swap
            // places to keep going round in the same order.
            quad[0] = quad[3];
            quad[1] = quad[2];
            previous = look.position;
        }
    }

private:
    static constexpr float MaxSpritePixels = 384;

    struct Look
    {
        Vector3 position;
        float size = 0;
        Color color;
    };

    Look LookOf(const Particle& particle) const
    {
        const float life = Clamp01(particle.age / particle.lifetime);
        Look look{particle.position, particle.size, particle.color};
        // World particles got their pose and scale when they were spawned; local ones get both
        // here, and so follow the emitter.
        if (_system.localSpace)
        {
            look.position = _pose.position + _pose.rotation * look.position * EffectScale(_pose);
            look.size *= EffectScale(_pose);
        }
        look.position += _bias;
        if (!_system.sizeOverLife.empty())
            look.size *= _system.sizeOverLife.Evaluate(life);
        if (!_system.alphaOverLife.empty())
            look.color.a *= _system.alphaOverLife.Evaluate(life);
        if (const std::vector<Color>& stops = _system.colorOverLife; !stops.empty())
        {
            // With 3 stops, a life of 0.75 gives the place 1.5, halfway between the second and the
            // third. At a life of 1 the next stop is clamped to the last.
            const float place = life * static_cast<float>(stops.size() - 1);
            const auto stop = static_cast<size_t>(place);
            const Color tint = Lerp(stops[stop], stops[std::min(stop + 1, stops.size() - 1)], glm::fract(place));
            look.color = {look.color.r * tint.r, look.color.g * tint.g, look.color.b * tint.b, look.color.a * tint.a};
        }
        return look;
    }

    const ParticleSystem& _system;
    DrawList& _list;
    Transform::Pose _pose;
    Quaternion _view;
    Blend _blend;
    Vector3 _bias;
    TextureRegion _region;
};

} // namespace

ParticleWorld::ParticleWorld()
{
    Application::Current().On(Phase::Particles).Subscribe(this, &ParticleWorld::Step);
    GetSystem<Graphics>().OnDrawWorld.Subscribe(this, &ParticleWorld::Draw);
}

void ParticleWorld::Step()
{
    // A step can take its own system off this list, and a listener can put it back, while ForEach
    // is still running, so ForEach has to allow both.
    systems.ForEach([](ParticleSystem& system) { Guarded(&system, [&] { system.Step(); }); });
}

void ParticleWorld::Draw(const Camera& camera, DrawList& list)
{
    systems.ForEach(
        [&](const ParticleSystem& system)
        {
            // The empty test is also what DrawRibbon relies on.
            if (system.Particles().empty() || !camera.CullingMask().Contains(system.GetGameObject().Layer()))
                return;
            const ParticlePainter painter(system, camera, list);
            if (system.facing == ParticleFacing::Ribbon)
                painter.DrawRibbon();
            else
                painter.DrawSprites();
        });
}

} // namespace Engine
