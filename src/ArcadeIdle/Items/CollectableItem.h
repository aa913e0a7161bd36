#pragma once

#include "ArcadeIdle/Interaction/IInteractable.h"
#include "ArcadeIdle/Items/ItemInstance.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Tweens/Tween.h"
#include "Game/Store/StoreManager.h"

namespace Implementations::Arcade
{

/// Loot: it jumps out, waits to be touched, flies to whoever touched it and grants its reward.
/// An instance remembers its picker, so when reused it flies to them unasked.
class CollectableItem : public ItemInstance, public IInteractable, public IContactListener
{
public:
    static void Describe(Type<CollectableItem>& type);
    void Construct(Inventory::StoreManager& storeManager) { _storeManager = &storeManager; }

    /// Starts the drop from where the item is.
    void Initialize(const Rewards::ItemReward& reward) override;
    /// Ends the drop or the flight, which then grants nothing.
    void Release() override;
    /// Has the item fly there as soon as it lands.
    void SetTarget(Ref<Transform> target) { _pickTarget = target; }
    void Interact() override;

    Event<> OnDropped;

private:
    void OnTriggerEnter(Collider& other) override;
    void Land();
    Task<> FlyToPicker();
    Task<> GrantReward();

    Ref<Collider> _collider;
    LayerMask _interractionMask;
    float _disableTime = 0; // seconds
    float _height = 1;
    Vector2 _distance{1, 2}; // the least and the most
    float _fallTime = 0.5f;  // seconds
    float _followSpeed = 10; // units a second

    Inventory::StoreManager* _storeManager = nullptr;
    CancellationSource _cancellationSource;
    TweenHandle _drop;
    Ref<Transform> _pickTarget;
    bool _isPicking = false;
};

} // namespace Implementations::Arcade
