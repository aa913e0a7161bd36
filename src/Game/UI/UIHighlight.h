/*
 * Supplies PeriodicAnimation with a motion between two points equally far from the local origin;
 * resting puts the target back at the first.
 */
#pragma once

#include "Game/UI/PeriodicAnimation.h"

namespace Implementation::UI
{

/// Sweeps a shine across its element.
class UIHighlight : public PeriodicAnimation
{
public:
    static void Describe(Type<UIHighlight>& type);

private:
    TagCounts& Counts() const override;
    Task<> Play() override;
    void Rest() const override { PlaceTarget(0); }
    void PlaceTarget(float progress) const;

    float _range = 100;
};

} // namespace Implementation::UI
