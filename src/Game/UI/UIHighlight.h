#pragma once

#include "Engine/UI/RectTransform.h"
#include "Game/Tools/Timers.h"

namespace Implementation::UI
{

/// Sweeps a shine across its element now and then. Highlights that share a tag take turns.
class UIHighlight : public Component
{
public:
    static void Describe(Type<UIHighlight>& type);

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    int TakeOffsetIndex() const;
    Task<> Sweep();
    void PlaceTarget(float progress) const;

    float _speed = 0.5f; // sweeps a second
    Ref<RectTransform> _target;
    float _range = 100;
    float _frequency = 1;  // seconds
    float _startDelay = 0; // seconds
    std::string _tag;
    float _offsetDifference = 0; // seconds
    int _maxOffsets = 0;

    StopWatch _watch{0, true};
    MyTimer _startTimer{0, 0, true};
    Task<> _lastRoutine;
};

} // namespace Implementation::UI
