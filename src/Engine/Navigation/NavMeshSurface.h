#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/LayerMask.h"

namespace Engine
{

/// Who is to walk a navigation mesh, and how finely it is made.
struct NavMeshSettings
{
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxClimb = 0.4f;
    float maxSlope = 45; ///< degrees
    float cellSize = 0.25f;
};

/// Makes the navigation mesh from its scene's solid colliders, except those of agents, character controllers and
/// bodies that physics moves. There is one mesh at a time, which lasts until its surface is disabled.
class NavMeshSurface final : public Component, public NavMeshSettings
{
public:
    static void Describe(Type<NavMeshSurface>& type);

    /// Builds the tiles whose colliders have changed since the last call, and returns how many those were.
    int BuildNavMesh();

private:
    void Start() override;
    void OnDisable() override;

    LayerMask _layers = LayerMask::All();
    bool _buildOnStart = false;
};

} // namespace Engine
