/*
 * Explodes on the first negative health change or on a direct call, and deals damage and a push to
 * bodies with health in reach. Barrels are such bodies, so one can set off the next from inside
 * its own loop.
 */
#include "Game/Environment/Props/ExplosiveBarrel.h"

#include "Game/Environment/Props/Blast.h"

namespace Game
{

void ExplosiveBarrel::Describe(Type<ExplosiveBarrel>& type)
{
    type.Field("OnExploded", &ExplosiveBarrel::OnExploded)
        .Field("_radius", &ExplosiveBarrel::_radius, Required)
        .Field("_force", &ExplosiveBarrel::_force)
        .Field("_damage", &ExplosiveBarrel::_damage)
        .Field("_mask", &ExplosiveBarrel::_mask)
        .Action("Explode", &ExplosiveBarrel::Explode);
}

void ExplosiveBarrel::ChangeHealth(int amount, Ref<GameObject> /*source*/)
{
    if (amount >= 0)
        return;
    Explode();
    OnHealthChanged.Invoke();
}

void ExplosiveBarrel::Explode()
{
    if (_exploded)
        return;
    // Set before the loop so that two barrels in reach of each other end the chain: the second
    // one's damage comes back here and returns early.
    _exploded = true;

    // Each collider counts, so a character is hurt once for every limb in range.
    const Blast blast{GetTransform().Position(), _radius, _force};
    for (const Collider* collider : blast.Reach(_mask))
    {
        Rigidbody* body = collider->AttachedRigidbody();
        if (body == nullptr || &body->GetGameObject() == &GetGameObject())
            continue;
        if (auto* health = body->GetComponent<IHealth>())
        {
            // With _damage at 0 a neighbouring barrel receives 0 and does not go off.
            health->ChangeHealth(-_damage, GetGameObject());
            blast.Push(*body);
        }
    }
    OnExploded.Invoke();
}

} // namespace Game
