/*
 * Puts a group back at its starting poses once as many deaths as members have been counted, and
 * also when the spawner is enabled. Awake settles the group, Start records one pose per member and
 * subscribes to the deaths, and RespawnEntities pairs poses and members by index, so the list must
 * keep its order and size after Start.
 */
#include "ArcadeIdle/Respawning/EntitySpawner.h"

namespace Implementations::Arcade
{

void EntitySpawner::Describe(Type<EntitySpawner>& type)
{
    type.Field("_respawnables", &EntitySpawner::_respawnables).Field("_respawnTime", &EntitySpawner::_respawnTime);
}

void EntitySpawner::Awake()
{
    if (!_respawnables.empty())
        return;
    const std::vector<IRespawnable*> below = GetGameObject().GetComponentsInChildren<IRespawnable>(Inactive::Include);
    _respawnables.assign(below.begin(), below.end());
}

void EntitySpawner::OnEnable()
{
    for (const Ref<IRespawnable>& respawnable : _respawnables)
        respawnable->Body().SetActive(true);
    RespawnEntities(0);
}

void EntitySpawner::Start()
{
    for (const Ref<IRespawnable>& respawnable : _respawnables)
    {
        respawnable->OnDestroyed.Subscribe(this, &EntitySpawner::CountDeath);
        const Transform& body = respawnable->Body().GetTransform();
        _startPositions.push_back({body.Position(), body.Rotation()});
    }
}

void EntitySpawner::CountDeath()
{
    // In a group of 3, deaths 1 and 2 return here and the third starts the wait.
    if (++_destroyedCount < _respawnables.size())
        return;
    RespawnEntities(_respawnTime);
    _destroyedCount = 0;
}

Task<> EntitySpawner::RespawnEntities(float time)
{
    co_await DelaySeconds(time);
    // A spawner that was switched off before its first frame has no poses yet, and so leaves its group alone.
    for (size_t index = 0; index < _startPositions.size(); ++index)
    {
        IRespawnable& respawnable = *_respawnables[index];
        respawnable.Body().GetTransform().SetPosition(_startPositions[index].startPosition);
        respawnable.Body().GetTransform().SetRotation(_startPositions[index].startRotation);
        respawnable.ResetState();
    }
}

} // namespace Implementations::Arcade
