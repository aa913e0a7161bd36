#pragma once

#include "Assets/AssetsManager.h"
#include "Assets/Contracts.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Windows/RewardView.h"

namespace Implementations::UI
{

/// The strip of one spin: it runs to the right, slows, and stops with the winner in the middle of the viewport.
class UIRouletteView : public Component
{
public:
    static void Describe(Type<UIRouletteView>& type);
    void Construct(Assets::AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

    Task<> Initialize(Rewards::ItemReward target, std::vector<Rewards::ItemReward> content);

    /// A separator has passed the pointer.
    ActionList<> OnTicked;
    /// A while after the stop.
    Event<> OnFinished;

private:
    static constexpr int FinishDelay = 2000; ///< In milliseconds.

    void Update() override;
    void OnDestroy() override;
    /// Adds a cell, and a separator after it.
    Task<Ref<RouletteItemView>> AddCell(Rewards::ItemReward reward);
    void PlanRun();
    float DistanceToNearestSeparator(float x) const;
    void Move(float step);
    Task<> Finish();

    Assets::ObjectInstantiateContract<RouletteItemView> _rewardPrefab;
    Assets::ObjectInstantiateContract<RectTransform> _separatorPrefab;
    Ref<RectTransform> _contentContainer; ///< Its pivot is on its left edge.
    Curve _speedMultiplier;
    int _cyclesCount = 1;
    int _moveSpeed = 1;

    Assets::AssetsManager* _assetsManager = nullptr;
    std::vector<Ref<RectTransform>> _transforms; ///< From left to right.
    Ref<RouletteItemView> _targetItem;
    bool _initialized = false;
    bool _finished = false;
    float _distance = 0;
    float _tickDistance = 0;
    float _lastTickDistance = 0;
    float _totalDistance = 0;
};

} // namespace Implementations::UI
