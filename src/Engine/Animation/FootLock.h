#pragma once

#include "Engine/Animation/LimbIK.h"

namespace Engine
{

/// Holds a foot where it came down for as long as the clips keep it on the ground, so that no gait and no blend of
/// gaits slides over the ground, whatever speed the body moves at. When the foot lifts, or the body has left it too
/// far behind, it eases back to where the clips put it.
class FootLock
{
public:
    /// While the bones are at rest, where a flat foot stands.
    void Bind(GameObject& root, std::string_view footName);
    /// After the clips have posed the bones.
    void Solve(GameObject& root, float seconds);
    void Undo() { _leg.Undo(); }
    /// Lets go at once, as after a jump from one place to another.
    void Release()
    {
        _leg.weight = 0;
        _planted = false;
        _lifted = false;
    }

private:
    /// How far above its rest an ankle may be and still stand on the ground.
    static constexpr float Lift = 0.025f;
    /// How far the clips may carry the foot from where it stands before it lets go.
    static constexpr float Reach = 0.4f;
    static constexpr float EaseSeconds = 0.12f;

    LimbIK _leg;
    Ref<Transform> _foot;
    std::string_view _footName;
    float _restHeight = 0; // of the ankle, in the character's own units above its origin
    bool _planted = false;
    bool _lifted = false; // since it last came down
};

} // namespace Engine
