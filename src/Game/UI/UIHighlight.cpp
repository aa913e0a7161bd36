/*
 * Moves the target in a straight line through its local origin, once in each Play.
 */
#include "Game/UI/UIHighlight.h"

#include "Engine/Core/Application.h"

namespace Implementation::UI
{

void UIHighlight::Describe(Type<UIHighlight>& type)
{
    type.Base<PeriodicAnimation>().Field("_range", &UIHighlight::_range);
}

PeriodicAnimation::TagCounts& UIHighlight::Counts() const
{
    // A separate type, so these are not counted with other animations' tags.
    struct HighlightCounts : TagCounts
    {
    };
    return GetSystem<HighlightCounts>();
}

Task<> UIHighlight::Play()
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
    // With a _range of 100, progress 0, 0.5 and 1 give x 100, 0 and -100.
    _target->GetTransform().SetLocalPosition({Lerp(_range, -_range, progress), 0, 0});
}

} // namespace Implementation::UI
