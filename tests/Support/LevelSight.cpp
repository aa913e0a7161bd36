/*
 * Reads the physics scene and turns it into lists of targets, props and dangers, then answers
 * questions about room and reach from them. Look refills the lists, and Track gives each entry a
 * velocity by comparing it with the entry of the look before. The clearance methods move the
 * dangers ahead along those velocities, so they are only as fresh as the last Look. IsClear casts
 * rays for the width of the blade, and Flood spreads over a grid of the room with it to find where
 * the blade can go.
 */
#include "Support/LevelSight.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Units/Enemies/BaseEnemy.h"
#include "Game/Units/Health/HumanoidPart.h"
#include "Game/Units/Health/IDestroyable.h"
#include "Game/Units/Player/Player.h"
#include "Game/Units/Player/PlayerMovement.h"
#include "Game/Units/Projectiles/ProjectileBehaviour.h"

#include <deque>

namespace
{

constexpr float BladeRadius = 0.22f;
constexpr float HeroRadius = 0.4f;
constexpr float HeroHeight = 2;
// Also the answer when a ray hits nothing or there is no danger at all.
constexpr float Far = 100;
constexpr float ForecastStep = 0.04f;

// A collider may sit on a child object, while the components that matter are on the object with
// the rigidbody.
const GameObject& BodyOf(const Collider& collider)
{
    const Rigidbody* body = collider.AttachedRigidbody();
    return body != nullptr ? body->GetGameObject() : collider.GetGameObject();
}

bool LetsBladeThrough(const Collider& collider)
{
    const int layer = collider.GetGameObject().Layer();
    return layer == NameToLayer("Player") || layer == NameToLayer("Blade") ||
           collider.IgnoredLayers().Contains(NameToLayer("Blade")) ||
           BodyOf(collider).GetComponent<IDestroyable>() != nullptr;
}

/// Whose health the blade takes by touching the collider, or null.
const IHealth* WoundedThrough(const Collider& collider)
{
    if (collider.IgnoredLayers().Contains(NameToLayer("Blade")))
        return nullptr;
    // A trigger is judged by its own object, a solid collider by the body it belongs to.
    const GameObject& struck = collider.IsTrigger() ? collider.GetGameObject() : BodyOf(collider);
    const auto* part = struck.GetComponent<HumanoidPart>();
    return part != nullptr ? part->GetHealth() : struck.GetComponent<IHealth>();
}

float StoneDistance(Vector2 from, Vector3 direction)
{
    const auto hit =
        Physics::Raycast({from, 0}, direction, Far, LayerMask::Of(NameToLayer("Environment")), Triggers::Ignore);
    return hit ? hit->distance : Far;
}

float DistanceTo(const ColliderGeometry& shape, Vector2 point)
{
    // The point is turned into the shape's own axes, with its depth set to the shape's, so that
    // only distance within the plane counts.
    const Vector3 local = glm::inverse(shape.rotation) * (Vector3(point, shape.center.z) - shape.center);
    // The distance to a box with rounded edges. For a box without rotation, with half-width 1 and
    // radius 0, a point 3 units to the side gives 2. Inside such a box the result is 0, and it
    // goes below 0 only by the radius.
    return glm::length(glm::max(glm::abs(local) - shape.halfExtents, 0.0f)) - shape.radius;
}

} // namespace

LevelSight::Sighting LevelSight::Track(const Collider& collider, float berth) const
{
    constexpr float Jump = 45; // units a second; anything faster was put there
    Sighting seen{collider, Vector2(collider.Bounds().center), {}, berth};
    // A collider may be listed both as a target and as a danger. Both entries got the same centre
    // and velocity, so the first found will do.
    const auto before = std::ranges::find(_seenBefore, seen.collider, &Sighting::collider);
    if (before == _seenBefore.end())
        return seen;
    const auto elapsed = static_cast<float>(Time::Now() - _lastLook);
    // Two looks at the same moment give no step to measure, so the earlier velocity stands.
    const Vector2 step = elapsed > 0 ? (seen.center - before->center) / elapsed : before->velocity;
    // Physics steps and frames do not keep pace, so single frames mislead.
    if (glm::length(step) < Jump)
        seen.velocity = Lerp(before->velocity, step, 0.25f);
    // A body driven by physics knows its own velocity, which is preferred once it exceeds 1.
    if (const Rigidbody* body = collider.AttachedRigidbody(); body != nullptr && !body->IsKinematic())
        seen.velocity = glm::length(body->Velocity()) > 1 ? Vector2(body->Velocity()) : seen.velocity;
    return seen;
}

void LevelSight::Look()
{
    constexpr float EnemyBerth = 0.9f;
    constexpr float PlaneDepth = 0.15f;

    _seenBefore.clear();
    // The old entries must be saved before the lists are emptied, or Track would find nothing to
    // compare with.
    for (std::vector<Sighting>* list : {&_targets, &_props, &_dangers})
    {
        _seenBefore.insert(_seenBefore.end(), list->begin(), list->end());
        list->clear();
    }

    for (const Collider* collider : FindComponents<Collider>())
    {
        const GameObject& object = collider->GetGameObject();
        if (!collider->IsEnabled() || object.Layer() == IgnoreRaycastLayer || object.GetComponentInParent<Player>())
            continue;

        const IHealth* health = WoundedThrough(*collider);
        const auto* healthOwner = dynamic_cast<const Component*>(health);
        const bool isEnemy = healthOwner != nullptr && healthOwner->GetComponent<Game::BaseEnemy>() != nullptr;
        // A prop counts even with no health left; an enemy must have some.
        const bool isAlive = health != nullptr && (health->CurrentHealth() > 0 || !isEnemy);
        const auto* dealer = object.GetComponent<DeathDealer>();

        // The branches exclude each other, so a collider is entered among the dangers once here. A
        // living enemy is dangerous by itself and gets a berth on top of its shape.
        if ((dealer != nullptr && dealer->Damageable) || object.GetComponentInParent<Game::ProjectileBehaviour>())
            _dangers.push_back(Track(*collider, 0));
        else if (isEnemy && isAlive)
            _dangers.push_back(Track(*collider, EnemyBerth));

        const ColliderBounds bounds = collider->Bounds();
        // The shape has to reach the plane of play. With a centre at depth 0.5 and half-depth 0.3
        // it does not, as 0.5 is more than 0.45.
        if (isAlive && !health->IsImmortal() && std::abs(bounds.center.z) < bounds.extents.z + PlaneDepth)
            (isEnemy ? _targets : _props).push_back(Track(*collider, 0));
    }
    if (_wary)
        NoteDormantDangers();
    // Set last, because every Track above measures the time since the previous look.
    _lastLook = Time::Now();
}

void LevelSight::NoteDormantDangers()
{
    for (const DeathDealer* dealer : FindComponents<DeathDealer>(Inactive::Include))
    {
        const auto* collider = dealer->GetComponent<Collider>();
        const auto* owner = dealer->GetGameObject().GetComponentInParent<Game::BaseEnemy>();
        // Armed ones are in the list already. Those of a disabled enemy are left out, as they have
        // nobody to switch them on.
        const bool isArmed = dealer->Damageable && dealer->GetGameObject().IsActiveInHierarchy();
        if (collider != nullptr && !isArmed && (owner == nullptr || owner->IsActiveAndEnabled()))
            _dangers.push_back(Track(*collider, 0));
    }
}

bool LevelSight::IsClear(Vector2 from, Vector2 to, const Collider* goal) const
{
    const Vector3 direction(Normalized(to - from), 0);
    const Vector3 aside(-direction.y, direction.x, 0);
    // The middle and both edges of the blade each need a way through.
    for (const float offset : {0.0f, -BladeRadius, BladeRadius})
    {
        Vector3 start = Vector3(from, 0) + aside * offset;
        float left = glm::distance(from, to);
        while (const auto hit =
                   Physics::Raycast(start, direction, left, Physics::DefaultRaycastLayers, Triggers::Ignore))
        {
            if (hit->collider != goal && !LetsBladeThrough(*hit->collider))
                return false;
            // The small extra puts the next ray beyond the surface just passed, and shortens what
            // is left on every turn, so the loop ends.
            const float passed = hit->distance + 0.02f;
            start += direction * passed;
            left -= passed;
            if (left <= 0)
                break;
        }
    }
    return true;
}

float LevelSight::ClearanceAt(Vector2 place, float time) const
{
    float clearance = Far;
    for (const Sighting& danger : _dangers)
    {
        if (!danger.collider)
            continue;
        const ColliderGeometry shape = danger.collider->Geometry();
        // Three circles of radius 0.4 at heights 0.4, 1 and 1.6 stand for the body from feet to
        // head.
        for (const float height : {HeroRadius, HeroHeight / 2, HeroHeight - HeroRadius})
        {
            // Moving the point back by the danger's path equals moving the danger forward. At 1.5
            // units from a living enemy the clearance is 1.5 - 0.4 - 0.9 = 0.2.
            const float distance = DistanceTo(shape, place + Vector2(0, height) - danger.velocity * time);
            clearance = std::min(clearance, distance - HeroRadius - danger.berth);
        }
    }
    return clearance;
}

float LevelSight::Clearance(Vector2 place, float seconds) const
{
    // Under a ceiling the hero arrives lower than the blade; near its edge he may or may not.
    const float left = ThrowPoint(place - Vector2(HeroRadius, 0)).y;
    const float right = ThrowPoint(place + Vector2(HeroRadius, 0)).y;
    float clearance = Far;
    for (const float hand : {left, right})
    {
        const Vector2 feet(place.x, hand - PlayerMovement::ThrowHeight);
        // Assumes that the hero stays put after arriving. For 0.4 s it takes 11 samples, from 0 to
        // 0.4.
        for (int step = 0; step <= RoundToInt(seconds / ForecastStep); ++step)
            clearance = std::min(clearance, ClearanceAt(feet, static_cast<float>(step) * ForecastStep));
    }
    return clearance;
}

float LevelSight::OwnClearance(float seconds) const
{
    Vector2 place(_hero->GetTransform().Position());
    Vector2 velocity(_hero->RequireComponent<Rigidbody>().Velocity());
    float clearance = Far;
    for (int step = 0; step <= RoundToInt(seconds / ForecastStep); ++step)
    {
        clearance = std::min(clearance, ClearanceAt(place, static_cast<float>(step) * ForecastStep));
        velocity.y += Physics::Gravity.y * ForecastStep;
        // He would reach the floor within this step, so he stops here, sideways too, instead of
        // falling through it.
        if (Drop(place) <= -velocity.y * ForecastStep)
            velocity = {};
        place += velocity * ForecastStep;
    }
    return clearance;
}

Vector2 LevelSight::ThrowPoint(Vector2 place) const
{
    // With a ceiling 1.5 above the place, the hero of height 2 ends up 0.5 lower.
    const float lowered = std::max(HeroHeight - StoneDistance(place, Axis3::Up), 0.0f);
    return place + Vector2(0, PlayerMovement::ThrowHeight - lowered);
}

float LevelSight::Drop(Vector2 place) const
{
    // The ray starts 1 above the feet so that it does not begin in the floor. Standing gives 0,
    // and a bottomless place 99.
    return StoneDistance(place + Vector2(0, 1), -Axis3::Up) - 1;
}

std::vector<Vector2> LevelSight::PlacesToward(Vector2 start, const std::function<bool(Vector2)>& isWanted) const
{
    // The first flood finds the nearest wanted place, and the second spreads from there over all
    // that can be reached. A flood that ran out also has a last place, hence the second question,
    // so isWanted must answer the same both times.
    const Vector2 last = Flood(start, isWanted).back();
    return isWanted(last) ? Flood(last, [](Vector2) { return false; }) : std::vector<Vector2>();
}

std::vector<Vector2> LevelSight::Flood(Vector2 start, const std::function<bool(Vector2)>& isWanted) const
{
    constexpr float Spacing = 0.5f;
    const Vector2 corner(Spacing - _room->Size().x / 2, Spacing);
    // The room is centred on x = 0 with its bottom at y = 0. A width of 10 gives 19 columns, from
    // -4.5 to 4.5.
    const glm::ivec2 cells(_room->Size() / Spacing - 1.0f);
    const auto indexOf = [&](glm::ivec2 cell) { return static_cast<size_t>(cell.y) * cells.x + cell.x; };
    const auto placeOf = [&](glm::ivec2 cell) { return corner + Vector2(cell) * Spacing; };
    // Brings a start outside the room to its edge, and turns a step over the edge into a cell
    // already reached.
    const auto inside = [&](glm::ivec2 cell) { return glm::clamp(cell, glm::ivec2(0), cells - 1); };

    std::deque<glm::ivec2> open{inside(glm::round((start - corner) / Spacing))};
    std::vector<bool> reached(static_cast<size_t>(cells.x) * cells.y);
    reached[indexOf(open.front())] = true;
    std::vector<Vector2> places;
    for (; !open.empty(); open.pop_front())
    {
        const glm::ivec2 cell = open.front();
        places.push_back(placeOf(cell));
        // Leaves the wanted place as the last of the list, which PlacesToward relies on.
        if (isWanted(places.back()))
            break;
        for (const glm::ivec2& step : {glm::ivec2(0, 1), glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, -1)})
        {
            const glm::ivec2 next = inside(cell + step);
            // The path is drawn out by the blade's radius, so that its front edge fits into the
            // next cell as well.
            if (reached[indexOf(next)] || !IsClear(placeOf(cell), placeOf(next) + Vector2(step) * BladeRadius))
                continue;
            // Marked when queued, not when visited, so that no cell is queued twice.
            reached[indexOf(next)] = true;
            open.push_back(next);
        }
    }
    return places;
}
