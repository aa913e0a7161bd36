#pragma once

#include "Assets/Contracts.h"
#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"

namespace Implementations::Arcade::Effects
{

/// A pooled particle effect. It hands itself back when it is switched off.
class ParticleSystemInstance : public Assets::AssetInstance<>
{
public:
    static void Describe(Type<ParticleSystemInstance>& type)
    {
        type.Field("_particles", &ParticleSystemInstance::_particles, Required);
    }

    ParticleSystem& Particles() const { return *_particles; }

    void Release()
    {
        if (IsActiveAndEnabled())
            GetGameObject().SetActive(false);
        else
            ReleaseInstance();
    }

private:
    void OnDisable() override { ReleaseInstance(); }

    Ref<ParticleSystem> _particles;
};

} // namespace Implementations::Arcade::Effects
