#pragma once

#include "Game/UI/PeriodicAnimation.h"

namespace Implementations
{

/// Swells its element and lets it shrink back.
class PopUpAnimation : public PeriodicAnimation
{
public:
    static void Describe(Type<PopUpAnimation>& type);

private:
    TagCounts& Counts() const override;
    Task<> Play() override;
    void Rest() const override { Swell(0); }
    void Swell(float share) const { _target->GetTransform().SetLocalScale(_startScale + _scale * share); }

    Vector3 _startScale{1, 1, 1};
    float _scale = 0; // added at the top of a pulse
};

} // namespace Implementations
