#include "Game/UI/UIHighlight.h"

#include "Engine/Core/Application.h"

#include <map>

namespace Implementation::UI
{

namespace
{

/// How many highlights of each tag have been created.
struct HighlightTags : Object
{
    static constexpr size_t Limit = 50;
    std::map<std::string, int> _tags;
};

} // namespace

void UIHighlight::Describe(Type<UIHighlight>& type)
{
    type.Field("_speed", &UIHighlight::_speed)
        .Field("_target", &UIHighlight::_target, Required)
        .Field("_range", &UIHighlight::_range)
        .Field("_frequency", &UIHighlight::_frequency)
        .Field("_startDelay", &UIHighlight::_startDelay)
        .Field("_tag", &UIHighlight::_tag)
        .Field("_offsetDifference", &UIHighlight::_offsetDifference)
        .Field("_maxOffsets", &UIHighlight::_maxOffsets);
}

void UIHighlight::Awake()
{
    _startTimer.coolDown = _offsetDifference * static_cast<float>(TakeOffsetIndex()) + _startDelay;
}

void UIHighlight::Update()
{
    _startTimer.Tick(Time::Delta());
    if (!_startTimer.Finished())
        return;
    _watch.Tick(Time::Delta());
    if (!_lastRoutine.IsRunning() && _watch.Check(_frequency))
    {
        _watch.Reset();
        _lastRoutine = StartRoutine(Sweep());
    }
}

void UIHighlight::OnDisable()
{
    _lastRoutine.Stop();
    _startTimer.Reset();
    if (_target)
        PlaceTarget(0);
}

int UIHighlight::TakeOffsetIndex() const
{
    auto& tags = GetSystem<HighlightTags>()._tags;
    const auto known = tags.find(_tag);
    const int count = known != tags.end() ? known->second : 0;
    const int index = _maxOffsets == 0 ? count : count % _maxOffsets;

    if (tags.size() > HighlightTags::Limit && index == 0)
        tags.clear();
    if (!_tag.empty())
        ++tags[_tag];
    return index;
}

Task<> UIHighlight::Sweep()
{
    for (float progress = 0; progress < 1;)
    {
        progress = MoveTowards(progress, 1, Time::Delta() * _speed);
        PlaceTarget(progress);
        co_await NextFrame();
    }
}

void UIHighlight::PlaceTarget(float progress) const
{
    _target->GetTransform().SetLocalPosition({Lerp(_range, -_range, progress), 0, 0});
}

} // namespace Implementation::UI
