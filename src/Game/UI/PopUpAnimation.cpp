/*
 * Scales the target up from its start scale and back once in each Play.
 */
#include "Game/UI/PopUpAnimation.h"

#include "Engine/Core/Application.h"

namespace Implementations
{

void PopUpAnimation::Describe(Type<PopUpAnimation>& type)
{
    type.Base<PeriodicAnimation>()
        .Field("_startScale", &PopUpAnimation::_startScale)
        .Field("_scale", &PopUpAnimation::_scale);
}

PeriodicAnimation::TagCounts& PopUpAnimation::Counts() const
{
    struct PopUpCounts : TagCounts
    {
    };
    return GetSystem<PopUpCounts>();
}

Task<> PopUpAnimation::Play()
{
    float share = 0;
    for (const float end : {1.0f, 0.0f})
    {
        while (share != end)
        {
            // A pulse goes from 0 to 1 and back, a distance of 2, so at a _speed of 0.5 it lasts 2
            // seconds.
            share = MoveTowards(share, end, Time::Delta() * _speed * 2);
            Swell(share);
            co_await NextFrame();
        }
    }
}

} // namespace Implementations
