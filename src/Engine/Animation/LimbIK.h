#pragma once

#include "Engine/Scene/Transform.h"

namespace Engine
{

/// Bends the two bones above a hand or a foot so that it reaches for a goal, with the elbow or the knee on the side
/// that the clips put it.
class LimbIK
{
public:
    void Solve(GameObject& root, std::string_view tipName);
    /// Gives the bones back the rotations they had before `Solve`, which no clip may be there to do.
    void Undo();

    Vector3 goal;
    float weight = 0;

private:
    Ref<Transform> _tip;
    Ref<Transform> _upper;
    Ref<Transform> _lower;
    Quaternion _upperRotation;
    Quaternion _lowerRotation;
};

} // namespace Engine
