/*
 * Plays the cut particles where the rope was hit. They are first detached from their parent,
 * because the collider's object is already inactive when its cut event arrives.
 */
#include "Game/Rope/RopeEffects.h"

namespace Implementations::Effects
{

void RopeEffects::Describe(Type<RopeEffects>& type)
{
    type.Field("_rope", &RopeEffects::_rope, Required).Field("_cutFX", &RopeEffects::_cutFX, Required);
}

void RopeEffects::HandleCutting()
{
    Transform& place = _cutFX->GetTransform();
    place.SetParent(nullptr);
    place.SetPosition(_rope->CutPosition());
    place.SkipInterpolation();
    PlayParticles(_cutFX);
}

} // namespace Implementations::Effects
