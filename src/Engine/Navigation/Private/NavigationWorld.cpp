/*
 * Keeps one tiled mesh, rebuilds only the tiles whose colliders differ, and moves the agents over
 * it in the navigation phase. Build sorts the colliders into tiles, starts a new mesh if the
 * surface is another one, and replaces what changed. The mesh, its query and the crowd live and go
 * together, so agents leave the crowd before the mesh is dropped and join again from Step or from
 * their own calls. Detour reads tile data that stays owned by the tiles map.
 */
#include "Engine/Navigation/Private/NavigationWorld.h"

#include "Engine/Core/Application.h"

namespace Engine
{

namespace
{

// A polygon's number has 22 bits for the two.
constexpr int MaxTiles = 1 << 12;
constexpr int MaxPolygonsPerTile = 1 << 10;
constexpr int MaxAgents = 256;
// Sizes the grid that finds neighbours. Larger agents work too, and fill more of its cells.
constexpr float UsualAgentRadius = 1;
constexpr int MaxSearchNodes = 2048;

using SolidsByTile = std::map<TileKey, std::vector<ColliderGeometry>>;

SolidsByTile SortIntoTiles(std::span<const ColliderGeometry> solids, const NavMeshSettings& settings)
{
    const float tileSize = CellsPerTile * settings.cellSize;
    const float margin = static_cast<float>(TileBorder(settings)) * settings.cellSize;
    SolidsByTile tiles;
    for (const ColliderGeometry& solid : solids)
    {
        const ColliderBounds bounds = solid.Bounds();
        if (!IsFinite(bounds.Max() - bounds.Min()))
            continue;
        // Clamped before the conversion, since a float beyond the range of int has no defined
        // result.
        const auto tileAt = [&](Vector3 point)
        { return glm::ivec3(glm::clamp(glm::floor(point / tileSize), -1e6f, 1e6f)); };
        // The border makes a solid count in tiles it only comes near. With tiles of 16 and a
        // margin of 1, one from x = 16.5 to 20 lies in tile 1 but is sorted into 0 and 1.
        const glm::ivec3 first = tileAt(bounds.Min() - margin);
        const glm::ivec3 last = tileAt(bounds.Max() + margin);
        for (int x = first.x; x <= last.x; ++x)
        {
            for (int z = first.z; z <= last.z; ++z)
            {
                tiles[{x, z}].push_back(solid);
                if (tiles.size() > MaxTiles)
                    throw std::runtime_error("The colliders cover too much ground for a navigation mesh");
            }
        }
    }
    return tiles;
}

bool IsSameSolid(const ColliderGeometry& left, const ColliderGeometry& right)
{
    return left.center == right.center && left.rotation == right.rotation && left.halfExtents == right.halfExtents &&
           left.radius == right.radius;
}

} // namespace

NavigationWorld::NavigationWorld()
{
    Application::Current().On(Phase::Navigation).Subscribe(this, &NavigationWorld::Step);
}

int NavigationWorld::Build(const NavMeshSurface& surface, std::span<const ColliderGeometry> solids)
{
    SolidsByTile wanted = SortIntoTiles(solids, surface);
    if (_surface != &surface)
        StartMesh(surface);
    // Tiles that have lost all their solids are emptied.
    for (const auto& [key, tile] : _mesh->tiles)
        wanted.try_emplace(key);

    int changed = 0;
    for (auto& [key, tileSolids] : wanted)
    {
        // Order counts too: the same solids listed in another order rebuild the tile. A tile
        // emptied earlier stays in the map and compares equal to an empty list.
        if (std::ranges::equal(tileSolids, _mesh->tiles[key].solids, IsSameSolid))
            continue;
        ReplaceTile(key, std::move(tileSolids));
        ++changed;
    }

    // Those who stood on a replaced tile step onto the new one when next asked.
    agents.ForEach(
        [&](NavMeshAgent& agent)
        {
            const dtCrowdAgent* walker = agent.CrowdAgent();
            if (walker != nullptr && !_mesh->mesh.isValidPolyRef(walker->corridor.getFirstPoly()))
                agent.LeaveCrowd();
        });
    return changed;
}

void NavigationWorld::Remove(const NavMeshSurface& surface)
{
    if (_surface == &surface)
        DropMesh();
}

std::optional<MeshPoint> NavigationWorld::Nearest(Vector3 point, Vector3 reach) const
{
    if (!_mesh || !IsFinite(point) || !IsFinite(reach))
        return std::nullopt;
    // Detour walks every tile position in the box, and takes their numbers as integers.
    constexpr float MaxReach = 500;
    constexpr float MaxCoordinate = 1e6f;
    reach = glm::clamp(reach, 0.0f, MaxReach);
    point = glm::clamp(point, -MaxCoordinate, MaxCoordinate);

    MeshPoint found;
    _mesh->query.findNearestPoly(&point.x, &reach.x, &_filter, &found.polygon, &found.position.x);
    // Detour picks polygons by their bounds, so the nearest point can lie outside the box and is
    // checked again.
    if (found.polygon == 0 || glm::any(glm::greaterThan(glm::abs(found.position - point), reach)))
        return std::nullopt;
    return found;
}

void NavigationWorld::Step()
{
    if (!_mesh || agents.Count() == 0)
        return;
    // Runs even when no time passes, so agents join or notice a moved transform while time stands
    // still.
    agents.ForEach([](NavMeshAgent& agent) { agent.IsOnNavMesh(); });
    const float seconds = Time::Delta();
    if (seconds < 0.00001f)
        return;
    _mesh->crowd.update(seconds, nullptr);
    agents.ForEach([&](NavMeshAgent& agent) { agent.FollowCrowd(seconds); });
}

void NavigationWorld::StartMesh(const NavMeshSurface& surface)
{
    DropMesh();
    dtNavMeshParams params{};
    // Must be the tile size that SortIntoTiles uses, with the origin left at zero, so that its
    // keys are Detour's tile coordinates.
    params.tileWidth = params.tileHeight = CellsPerTile * surface.cellSize;
    params.maxTiles = MaxTiles;
    params.maxPolys = MaxPolygonsPerTile;

    auto made = std::make_unique<TiledMesh>();
    if (dtStatusFailed(made->mesh.init(&params)) || dtStatusFailed(made->query.init(&made->mesh, MaxSearchNodes)) ||
        !made->crowd.init(MaxAgents, UsualAgentRadius, &made->mesh))
        throw std::runtime_error("Could not start a navigation mesh");

    // Coarser than Detour's own sampling, which is most of an agent's cost.
    dtObstacleAvoidanceParams avoidance = *made->crowd.getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 1;
    avoidance.adaptiveDepth = 2;
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1;
    made->crowd.setObstacleAvoidanceParams(InTheOpen, &avoidance);
    avoidance.adaptiveDepth = 1;
    made->crowd.setObstacleAvoidanceParams(InAThrong, &avoidance);

    _mesh = std::move(made);
    _surface = surface;
}

void NavigationWorld::DropMesh()
{
    // LeaveCrowd still needs the crowd, so this comes before the reset.
    agents.ForEach([](NavMeshAgent& agent) { agent.LeaveCrowd(); });
    _mesh.reset();
    _surface = nullptr;
}

void NavigationWorld::ReplaceTile(TileKey key, std::vector<ColliderGeometry> solids)
{
    Tile fresh{std::move(solids)};
    // Built before the old tile is removed, so the old one remains if building throws.
    if (!fresh.solids.empty())
        fresh.data = BuildTile(key, fresh.solids, *_surface);

    _mesh->mesh.removeTile(_mesh->mesh.getTileRefAt(key.first, key.second, 0), nullptr, nullptr);
    // The old data is freed here, so the mesh must have let go of it; the new data is in its final
    // place before addTile, which keeps pointers into it.
    Tile& tile = _mesh->tiles[key] = std::move(fresh);
    if (!tile.data.empty() &&
        dtStatusFailed(_mesh->mesh.addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, nullptr)))
        throw std::runtime_error("Could not add a tile to the navigation mesh");
}

} // namespace Engine
