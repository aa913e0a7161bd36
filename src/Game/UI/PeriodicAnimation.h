#pragma once

#include "Engine/UI/RectTransform.h"
#include "Game/Tools/Timers.h"

#include <map>

/// Plays a short motion on a UI element now and then. Those of one class that share a tag take turns.
class PeriodicAnimation : public Component
{
public:
    static void Describe(Type<PeriodicAnimation>& type);

protected:
    /// How many animations of each tag have been created in this run.
    struct TagCounts : Object
    {
        std::map<std::string, int> _tags;
    };

    virtual TagCounts& Counts() const = 0;
    virtual Task<> Play() = 0;
    virtual void Rest() const = 0;

    float _speed = 0.5f; // motions a second
    Ref<RectTransform> _target;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    int TakeOffsetIndex() const;

    float _frequency = 1;  // seconds
    float _startDelay = 0; // seconds
    std::string _tag;
    float _offsetDifference = 0; // seconds
    int _maxOffsets = 0;         // 0: the offsets never start over; -1: there are none
    StopWatch _watch{0, true};
    MyTimer _startTimer{0, 0, true};
    Task<> _lastRoutine;
};
