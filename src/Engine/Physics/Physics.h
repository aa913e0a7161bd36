#pragma once

#include "Engine/Physics/Collision.h"

#include <optional>

namespace Engine
{

struct RaycastHit
{
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

enum class Triggers
{
    Hit,
    Ignore
};

/// Queries see every transform as it is now. Those given a zero direction or a value that is not finite find nothing.
namespace Physics
{

inline const Vector3 Gravity(0, -9.81f, 0);
inline constexpr LayerMask DefaultRaycastLayers{~LayerMask::Of(IgnoreRaycastLayer).bits};

/// The nearest hit. A collider that the ray starts in is not hit. The distance may be infinite.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                  LayerMask mask = DefaultRaycastLayers, Triggers triggers = Triggers::Hit);

/// These replace what `found` holds, oldest collider first; keep the vector to save allocating.
void OverlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& found,
                   Triggers triggers = Triggers::Hit);
/// Half extents may be zero.
void OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask, std::vector<Collider*>& found,
                Triggers triggers = Triggers::Hit);

} // namespace Physics

} // namespace Engine
