#pragma once

#include "ArcadeIdle/Units/IRespawnable.h"

namespace Implementations::Arcade
{

/// Brings a group back where it started, a while after the last of it has died.
class EntitySpawner : public Component
{
public:
    static void Describe(Type<EntitySpawner>& type);

    const std::vector<Ref<IRespawnable>>& Respawnables() const { return _respawnables; }
    Task<> RespawnEntities(float time);

private:
    struct StartPosition
    {
        Vector3 startPosition;
        Quaternion startRotation;
    };

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void CountDeath();

    std::vector<Ref<IRespawnable>> _respawnables; // when none is listed, all those below this object
    float _respawnTime = 0;                       // seconds
    std::vector<StartPosition> _startPositions;   // in the same order
    size_t _destroyedCount = 0;
};

} // namespace Implementations::Arcade
