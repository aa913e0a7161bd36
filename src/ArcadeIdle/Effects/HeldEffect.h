#pragma once

#include "ArcadeIdle/Effects/ParticleSystemInstance.h"
#include "Assets/AssetsManager.h"

namespace Implementations::Arcade::Effects
{

using EffectContract = Assets::AddressableInstantiateContract<ParticleSystemInstance>;

/// A pooled effect that shows for as long as it is wanted. One that arrives too late goes straight back.
class HeldEffect : public Object
{
public:
    /// Puts it at the origin of `parent`, or else of the contract's container. False when it was hidden meanwhile.
    Task<bool> Show(Assets::AssetsManager* assets, const EffectContract* contract, Ref<Transform> parent = nullptr);
    /// False when nothing showed.
    bool Hide();

    bool IsPlaying() const { return _instance && _instance->Particles().IsPlaying(); }

private:
    void Forget();

    Ref<ParticleSystemInstance> _instance;
    int _request = 0;
};

} // namespace Implementations::Arcade::Effects
