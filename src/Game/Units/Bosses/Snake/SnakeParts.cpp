/*
 * Holds the reactions to the snake's state: harm on contact, sight of the player, the loose head
 * at its death and the particles of its rage. None of them steers the snake. They read its flags
 * or subscribe to its events, while the detector works from its list of spots and the two
 * positions alone.
 */
#include "Game/Units/Bosses/Snake/SnakeParts.h"

namespace Implementations
{

void SnakeDeathDealer::Describe(Type<SnakeDeathDealer>& type)
{
    type.Field("_snake", &SnakeDeathDealer::_snake, Required).Field("_killMask", &SnakeDeathDealer::_killMask);
}

void SnakeDeathDealer::OnCollisionEnter(const Collision& collision)
{
    // The movement state sets isMoving on entry and clears it on exit, so the body does no harm
    // during an attack.
    if (!_snake->isMoving || _snake->IsDead() || !_killMask.Contains(collision.other.Layer()))
        return;
    const Vector3 toOther = collision.other.GetTransform().Position() - GetTransform().Position();
    auto* health = collision.other.GetComponent<IHealth>();
    // A negative product means the other is on the side away from Right: with Right at (1, 0, 0)
    // and the other at (-2, 0, 0) from here, it is -2 and the hit counts.
    if (health != nullptr && glm::dot(GetTransform().Right(), toOther) < 0)
        health->ChangeHealth(-1, GetGameObject());
}

void PlayerSnakeDetector::Spot::Describe(Type<Spot>& type)
{
    type.Field("point", &Spot::point, Required).Field("radius", &Spot::radius);
}

void PlayerSnakeDetector::Describe(Type<PlayerSnakeDetector>& type)
{
    type.Base<PlayerDetector>().Field("_spots", &PlayerSnakeDetector::_spots);
}

bool PlayerSnakeDetector::IsPlayerInChasingRange(float range) const
{
    const auto holdsBoth = [&](const Spot& spot)
    {
        // Vector2 drops the depth, so only the distance in the x-y plane matters.
        const Vector2 center(spot.point->Position());
        return glm::distance(center, Vector2(_playerTransform->Position())) <= spot.radius &&
               glm::distance(center, Vector2(_centerTransform->Position())) <= spot.radius + range;
    };
    return std::ranges::any_of(_spots, holdsBoth);
}

void SnakeDeathHandler::Describe(Type<SnakeDeathHandler>& type)
{
    type.Field("OnDeath", &SnakeDeathHandler::OnDeath)
        .Field("_snake", &SnakeDeathHandler::_snake, Required)
        .Field("_particle", &SnakeDeathHandler::_particle, Required)
        .Field("_head", &SnakeDeathHandler::_head, Required)
        .Field("_force", &SnakeDeathHandler::_force)
        .Field("_torqueForce", &SnakeDeathHandler::_torqueForce);
}

void SnakeDeathHandler::HandleDeath()
{
    OnDeath.Invoke();
    _particle->Play();
    // The head is switched on and detached before the push, so that the impulse acts on an active
    // body free of the snake.
    _head->GetGameObject().SetActive(true);
    _head->GetTransform().SetParent(nullptr);
    _head->AddForce(_head->GetTransform().Forward() * _force, ForceMode::Impulse);
    // The lower bound of 0.2 gives every axis some spin: a _torqueForce of 10 yields between 2 and
    // 10 on each.
    const auto spin = [] { return Random().Range(0.2f, 1.0f); };
    _head->AddTorque(Vector3{spin(), spin(), spin()} * _torqueForce);
}

void Effects::SnakeEffects::Describe(Type<SnakeEffects>& type)
{
    type.Field("_snake", &SnakeEffects::_snake, Required).Field("_rageFX", &SnakeEffects::_rageFX);
}

void Effects::SnakeEffects::Awake()
{
    _snake->OnRageEnabled.Subscribe(this, [this] { PlayParticles(_rageFX); });
    _snake->OnRageDisabled.Subscribe(this, [this] { StopParticles(_rageFX); });
}

} // namespace Implementations
