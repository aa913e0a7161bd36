#pragma once

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/Private/TileBuilder.h"

#include <DetourCrowd.h>

#include <map>

namespace Engine
{

struct MeshPoint
{
    dtPolyRef polygon = 0;
    Vector3 position;
};

/// The system that holds the navigation mesh and walks the agents over it.
class NavigationWorld final : public Object
{
public:
    /// How far from the mesh a walker may be and still count as on it.
    static inline const Vector3 StandingReach{1.5f, 2, 1.5f};
    /// How far from the mesh a destination may be.
    static inline const Vector3 DestinationReach{5, 5, 5};

    /// How finely a walker looks for a way round the others.
    enum Avoidance : unsigned char
    {
        InTheOpen,
        InAThrong
    };

    NavigationWorld();

    /// Returns the number of tiles that changed.
    int Build(const NavMeshSurface& surface, std::span<const ColliderGeometry> solids);
    /// Drops the mesh if it is that surface's.
    void Remove(const NavMeshSurface& surface);

    /// Nothing without a mesh, or for a point that is not finite.
    std::optional<MeshPoint> Nearest(Vector3 point, Vector3 reach) const;
    /// These two need a mesh.
    dtNavMeshQuery& Query() { return _mesh->query; }
    dtCrowd& Crowd() { return _mesh->crowd; }
    const dtQueryFilter& Filter() const { return _filter; }

    ActiveList<NavMeshAgent> agents;

private:
    struct Tile
    {
        std::vector<ColliderGeometry> solids;
        std::vector<unsigned char> data;
    };

    struct TiledMesh
    {
        // The mesh points into the tiles' data, so it is destroyed first.
        std::map<TileKey, Tile> tiles;
        dtNavMesh mesh;
        dtNavMeshQuery query;
        dtCrowd crowd;
    };

    void Step();
    void StartMesh(const NavMeshSurface& surface);
    void DropMesh();
    void ReplaceTile(TileKey key, std::vector<ColliderGeometry> solids);

    Ref<const NavMeshSurface> _surface;
    std::unique_ptr<TiledMesh> _mesh;
    dtQueryFilter _filter;
};

} // namespace Engine
