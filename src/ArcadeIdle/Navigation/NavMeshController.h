#pragma once

#include "Engine/Engine.h"
#include "Engine/Navigation/NavMeshSurface.h"

namespace Implementations::Arcade
{

class LevelManager;

/// Builds the island's navigation mesh once the discoveries are restored, and again shortly after each new one.
class NavMeshController : public Component
{
public:
    static void Describe(Type<NavMeshController>& type);
    void Construct(LevelManager& levelManager);

    NavMeshSurface& Surface() const { return *_surface; }
    /// True while a discovery's rebuild is pending.
    bool IsBuildingArea() const { return _buildingArea; }

    Task<> RebuildNextFrame();

private:
    void BuildFirst();
    Task<> RebuildAfterDiscovery();

    Ref<NavMeshSurface> _surface;
    Ref<LevelManager> _levelManager;
    bool _buildingArea = false;
};

/// Beside a collider that may go, such as a breakable prop's: gives its ground back to the mesh when it does.
class NavMeshObstacle : public Component
{
public:
    void Construct(NavMeshController& controller) { _controller = controller; }

private:
    void OnDisable() override;

    Ref<NavMeshController> _controller;
};

} // namespace Implementations::Arcade
