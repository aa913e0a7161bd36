#pragma once

#include "Engine/Scene/Transform.h"

#include <optional>

namespace Engine
{

/// Stands for several things at once: a virtual camera that follows or looks at this object takes their centre.
class TargetGroup final : public Component
{
public:
    struct Member
    {
        static void Describe(Type<Member>& type);

        Ref<Transform> target;
        float weight = 1;
    };

    static void Describe(Type<TargetGroup>& type);

    /// Points a member at something else and keeps its weight. Throws when there is no such member.
    void SetMemberTarget(size_t index, Transform* target);

    /// The weighted mean of the members' drawn positions. With none left it stays where it last was.
    Vector3 Center();

private:
    std::vector<Member> _members;
    std::optional<Vector3> _lastCenter;
};

} // namespace Engine
