#pragma once

#include "Assets/AssetsManager.h"
#include "Assets/Contracts.h"
#include "Engine/UI/RectTransform.h"

namespace Game::Effects
{

/// Coins that burst round a point of the screen and fly to a counter.
class MoneyClaimFX : public Component
{
public:
    static void Describe(Type<MoneyClaimFX>& type);
    void Construct(Implementations::Assets::AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

    /// Every coin of the pool flies, whatever the count. The start is a point in the space of the coins' parent.
    /// The callback, which may be empty, is called once whatever becomes of the flight: at once when this object is
    /// hidden, and as soon as the flight is cut short by hiding or destroying it. Callers pay out in it.
    void SpawnMoneys(int count, std::function<void()> onMoneyReceived);
    void SpawnMoneys(Vector3 startPoint, int count, std::function<void()> onMoneyReceived);

    ActionList<> OnMovingToTarget;
    Event<> OnAnimationPlayed;

private:
    void Awake() override { FillPool(); }
    void OnDisable() override { HideCoins(); }
    void OnDestroy() override { _assetsManager->RevokeAsset(_moneyUIPrefab); }

    void Play() { SpawnMoneys(0, {}); }
    Task<> FillPool();
    Task<> Run(Vector3 start);
    void HideCoins() const;

    Implementations::Assets::AddressableInstantiateContract<> _moneyUIPrefab;
    Ref<RectTransform> _targetPoint;
    Ref<Transform> _parent;
    float _startSpeed = 1; // bursts a second
    float _endSpeed = 1;
    float _spawnRadius = 1;
    float _startScale = 1;
    float _targetScale = 0.5f;
    std::vector<Ref<Transform>> _moneys;
    Implementations::Assets::AssetsManager* _assetsManager = nullptr;
};

} // namespace Game::Effects
