/*
 * Gathers the colliders that count as ground or obstacle and has NavigationWorld build the mesh
 * from them. Building takes the whole scene, not only the objects below the surface, and keeps
 * what is in the chosen layers and passes IsScenery. Starting may trigger a build, and disabling
 * gives the mesh up.
 */
#include "Engine/Navigation/NavMeshSurface.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Navigation/Private/NavigationWorld.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"

namespace Engine
{

namespace
{

bool IsScenery(const Collider& collider)
{
    const GameObject& object = collider.GetGameObject();
    // A body found above the collider decides: under a kinematic one it is taken where it stands
    // at the time of the build, under another it is left out.
    const Rigidbody* body = object.GetComponentInParent<Rigidbody>();
    return collider.IsEnabled() && !collider.IsTrigger() && (body == nullptr || body->IsKinematic()) &&
           object.GetComponentInParent<NavMeshAgent>() == nullptr &&
           object.GetComponentInParent<CharacterController>() == nullptr;
}

} // namespace

void NavMeshSurface::Describe(Type<NavMeshSurface>& type)
{
    type.Field("layers", &NavMeshSurface::_layers)
        .Field("buildOnStart", &NavMeshSurface::_buildOnStart)
        .Field("agentRadius", &NavMeshSettings::agentRadius)
        .Field("agentHeight", &NavMeshSettings::agentHeight)
        .Field("maxClimb", &NavMeshSettings::maxClimb)
        .Field("maxSlope", &NavMeshSettings::maxSlope)
        .Field("cellSize", &NavMeshSettings::cellSize)
        .Check([](const NavMeshSurface& surface)
               { return surface.cellSize > 0 && surface.agentHeight > 0 && surface.agentRadius >= 0; },
               "cellSize and agentHeight must be above 0, and agentRadius not below");
}

int NavMeshSurface::BuildNavMesh()
{
    std::vector<ColliderGeometry> solids;
    for (const Collider* collider : GetGameObject().GetScene().Root().GetComponentsInChildren<Collider>())
    {
        if (_layers.Contains(collider->GetGameObject().Layer()) && IsScenery(*collider))
            solids.push_back(collider->Geometry());
    }
    return GetSystem<NavigationWorld>().Build(*this, solids);
}

void NavMeshSurface::Start()
{
    if (_buildOnStart)
        BuildNavMesh();
}

void NavMeshSurface::OnDisable()
{
    // Does nothing when another surface has built since, as the mesh is then no longer this one's.
    GetSystem<NavigationWorld>().Remove(*this);
}

} // namespace Engine
