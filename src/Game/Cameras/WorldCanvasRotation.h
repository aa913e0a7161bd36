#pragma once

#include "Engine/Engine.h"
#include "Engine/Ragdoll/Puppet.h"

/// Keeps a canvas in the world turned the way the camera looks. It rolls with its parent unless z is frozen.
class WorldCanvasRotation : public Component
{
public:
    static void Describe(Type<WorldCanvasRotation>& type);

    virtual void Rotate();

    Vector3 OffsetRotation;

protected:
    void OnEnable() override { Rotate(); }
    void LateUpdate() override { Rotate(); }

private:
    bool _freezeRotationZ = false;
    bool _freezeRotationZLocal = false;
};

namespace Game
{

/// Also turns the canvas once the ragdoll has moved the bone that carries it.
class BossHealthRotator : public WorldCanvasRotation
{
public:
    static void Describe(Type<BossHealthRotator>& type);

private:
    void Awake() override { _puppet->OnPostLateUpdate.Subscribe(this, &BossHealthRotator::Rotate); }

    Ref<Puppet> _puppet;
};

} // namespace Game
