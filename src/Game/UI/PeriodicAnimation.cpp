/*
 * Repeats a derived class's motion on a UI element. Awake turns the instance's place among those
 * of its tag into a start delay. Update ticks that delay down, then starts Play once the period is
 * up and the last run has ended.
 */
#include "Game/UI/PeriodicAnimation.h"

void PeriodicAnimation::Describe(Type<PeriodicAnimation>& type)
{
    type.Field("_speed", &PeriodicAnimation::_speed)
        .Field("_target", &PeriodicAnimation::_target, Required)
        .Field("_frequency", &PeriodicAnimation::_frequency)
        .Field("_startDelay", &PeriodicAnimation::_startDelay)
        .Field("_tag", &PeriodicAnimation::_tag)
        .Field("_offsetDifference", &PeriodicAnimation::_offsetDifference)
        .Field("_maxOffsets", &PeriodicAnimation::_maxOffsets);
}

void PeriodicAnimation::Awake()
{
    // With _offsetDifference 0.2, _startDelay 1 and _maxOffsets 3, successive instances of a tag
    // wait 1, 1.2, 1.4 and then 1 second again.
    _startTimer.coolDown = _offsetDifference * static_cast<float>(TakeOffsetIndex()) + _startDelay;
}

void PeriodicAnimation::Update()
{
    _startTimer.Tick(Time::Delta());
    if (!_startTimer.Finished())
        return;
    _watch.Tick(Time::Delta());
    if (!_lastRoutine.IsRunning() && _watch.Check(_frequency))
    {
        _watch.Reset();
        _lastRoutine = StartRoutine(Play());
    }
}

void PeriodicAnimation::OnDisable()
{
    _lastRoutine.Stop();
    _startTimer.Reset();
    if (_target)
        Rest();
}

int PeriodicAnimation::TakeOffsetIndex() const
{
    constexpr size_t TagLimit = 50;
    auto& tags = Counts()._tags;
    const auto known = tags.find(_tag);
    const int count = known != tags.end() ? known->second : 0;
    const int index = _maxOffsets == 0 ? count : count % _maxOffsets;
    if (tags.size() > TagLimit && index == 0)
        tags.clear();
    // An empty tag is never counted, so its index stays 0.
    if (!_tag.empty())
        ++tags[_tag];
    return index;
}
