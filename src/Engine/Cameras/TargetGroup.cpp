/*
 * Averages the drawn positions of weighted transforms into one point, and keeps that point for
 * when no member counts any more.
 */
#include "Engine/Cameras/TargetGroup.h"

#include "Engine/Content/Type.h"

namespace Engine
{

void TargetGroup::Member::Describe(Type<Member>& type)
{
    type.Field("target", &Member::target).Field("weight", &Member::weight);
}

void TargetGroup::Describe(Type<TargetGroup>& type)
{
    type.Field("members", &TargetGroup::_members);
}

void TargetGroup::SetMemberTarget(size_t index, Transform* target)
{
    _members.at(index).target = target;
}

Vector3 TargetGroup::Center()
{
    Vector3 sum;
    float weights = 0;
    for (const Member& member : _members)
    {
        if (member.target && member.weight > 0 && std::isfinite(member.weight))
        {
            sum += member.target->DrawnPose().position * member.weight;
            weights += member.weight;
        }
    }
    // Weights 1 and 3 at x = 0 and x = 8 give 24 / 4 = 6. A group that never had a centre uses its
    // own position.
    if (weights > 0)
        _lastCenter = sum / weights;
    return _lastCenter.value_or(GetTransform().Position());
}

} // namespace Engine
