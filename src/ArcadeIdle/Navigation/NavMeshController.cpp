/*
 * Rebuilds the navigation surface in response to level events and vanishing obstacles.
 * OnDiscovered is subscribed to only in BuildFirst, so discoveries restored before that cause no
 * rebuilds of their own.
 */
#include "ArcadeIdle/Navigation/NavMeshController.h"

#include "ArcadeIdle/Level/LevelManager.h"

namespace Implementations::Arcade
{

void NavMeshController::Describe(Type<NavMeshController>& type)
{
    type.Field("_surface", &NavMeshController::_surface, Required);
}

void NavMeshController::Construct(LevelManager& levelManager)
{
    _levelManager = levelManager;
    levelManager.OnInitialized.Subscribe(this, &NavMeshController::BuildFirst);
}

Task<> NavMeshController::RebuildNextFrame()
{
    // The obstacle calls this while it is still being disabled; a frame later its collider no
    // longer counts. Before initialization BuildFirst is still to come.
    co_await NextFrame();
    if (_levelManager->Initialized())
        _surface->BuildNavMesh();
}

void NavMeshController::BuildFirst()
{
    _levelManager->OnDiscovered.Subscribe(this, &NavMeshController::RebuildAfterDiscovery);
    _surface->BuildNavMesh();
}

Task<> NavMeshController::RebuildAfterDiscovery()
{
    constexpr int Milliseconds = 500;

    _buildingArea = true;
    co_await Delay(Milliseconds);
    _surface->BuildNavMesh();
    _buildingArea = false;
}

void NavMeshObstacle::OnDisable()
{
    if (_controller)
        _controller->RebuildNextFrame();
}

} // namespace Implementations::Arcade
