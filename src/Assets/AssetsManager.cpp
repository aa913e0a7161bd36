/*
 * Returns an instance whose awaiting task has ended.
 */
#include "Assets/AssetsManager.h"

namespace Implementations::Assets
{

void AssetsManager::TakeBackIfForsaken(Object* result, const Requester& requester)
{
    // Nobody awaits yet, but someone still may, so the result is kept.
    if (!requester)
        return;
    if (const auto task = requester->lock(); task && task->IsRunning())
        return;

    // Tested first, because a pooled instance may also be a component, and would then be
    // destroyed.
    if (auto* pooled = dynamic_cast<IAssetInstance*>(result))
        pooled->OnReleased.Invoke(*pooled);
    else if (auto* component = dynamic_cast<Component*>(result))
        component->GetGameObject().Destroy();
    else if (auto* object = dynamic_cast<GameObject*>(result))
        object->Destroy();
}

} // namespace Implementations::Assets
