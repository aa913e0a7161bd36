/*
 * Holds at most one effect and settles requests that overlap. Show hides the old effect, then
 * waits for the new one; a release from either side ends in Forget, which clears `_instance`.
 */
#include "ArcadeIdle/Effects/HeldEffect.h"

namespace Implementations::Arcade::Effects
{

Task<bool> HeldEffect::Show(Assets::AssetsManager* assets, const EffectContract* contract, Ref<Transform> parent)
{
    Hide();
    // Hide has just raised the count. If two calls hold 1 and 2, the first finds 2 after its wait
    // and gives its effect back.
    const int request = _request;
    const Ref<ParticleSystemInstance> instance = co_await assets->GetAsset(*contract, parent.Get());
    if (!instance)
        co_return false;
    if (request != _request)
    {
        instance->Release();
        co_return false;
    }

    _instance = instance;
    instance->GetTransform().SetLocalPosition({});
    instance->GetTransform().SetLocalRotation({});
    // It also goes back when its parent is switched off, and may then serve someone else.
    instance->OnReleased.Subscribe(this, &HeldEffect::Forget);
    co_return true;
}

bool HeldEffect::Hide()
{
    ++_request;
    if (!_instance)
        return false;
    _instance->Release();
    return true;
}

void HeldEffect::Forget()
{
    if (const auto instance = std::exchange(_instance, nullptr))
        instance->OnReleased.Unsubscribe(this);
}

} // namespace Implementations::Arcade::Effects
