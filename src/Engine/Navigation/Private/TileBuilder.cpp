/*
 * Turns the solids round one tile into Detour's binary data for that tile. BuildTile sizes a
 * Recast heightfield for the tile plus a border, and AddSolid fills it: for each cell it cuts the
 * solid with a vertical line and stores the stretch inside as a span. Recast then filters, erodes,
 * divides and outlines the walkable tops, and PackTile hands the polygons to Detour and copies the
 * result out. Failed Recast and Detour steps checked by Require end in an exception, while a tile
 * with nothing to walk on gives an empty vector.
 */
#include "Engine/Navigation/Private/TileBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include <limits>
#include <optional>

namespace Engine
{

namespace
{

constexpr float CellHeight = 0.05f;
constexpr float Endless = std::numeric_limits<float>::max();

/// The stretch of a vertical line that lies inside a solid.
struct Column
{
    float bottom = 0;
    float top = 0;
    float flatness = 1; ///< The y of the normal at the top.
};

/// The box is widened to the cell, so that a wall thinner than a cell is not missed.
std::optional<Column> CutBox(const ColliderGeometry& box, const glm::mat3& axes, Vector3 foot, float cellSize)
{
    // Starts as the endless line and is narrowed by each of the box's three pairs of faces. What
    // remains lies between all of them, and a bottom above the top means the line misses the box.
    Column column{-Endless, Endless};
    for (int index = 0; index < 3; ++index)
    {
        const Vector3 axis = axes[index];
        // The added term is the reach of nearly half a cell along this axis. With cells of 0.3, an
        // upright wall 0.1 thick gets a half of 0.05 + 0.1497 = 0.1997, and some cell centre is
        // always within 0.15 of its middle.
        const float half = box.halfExtents[index] + cellSize * 0.499f * (std::abs(axis.x) + std::abs(axis.z));
        const float offset = glm::dot(axis, foot - box.center);
        const float rise = std::abs(axis.y);
        // The line runs parallel to these two faces, so dividing by the rise would blow up. It is
        // either between them for its whole length or outside the box.
        if (rise < 0.0001f)
        {
            if (std::abs(offset) > half)
                return std::nullopt;
            continue;
        }
        // A point at height y on the line has the coordinate offset + y * axis.y, because foot.y
        // is 0. It crosses the middle of the box where that is zero, and the faces half / rise
        // above and below.
        const float middle = -offset / axis.y;
        column.bottom = std::max(column.bottom, middle - half / rise);
        if (middle + half / rise < column.top)
        {
            // The lowest upper face is the one the line leaves through, so its slope is the one an
            // agent would stand on.
            column.top = middle + half / rise;
            column.flatness = rise;
        }
    }
    return column.bottom <= column.top ? std::optional(column) : std::nullopt;
}

/// A capsule is taken as a row of spheres.
std::optional<Column> CutCapsule(const ColliderGeometry& capsule, const glm::mat3& axes, Vector3 foot, float cellSize)
{
    // Rounding up keeps neighbouring spheres at most a cell apart. With a half length of 0.5 and
    // cells of 0.2 there are 3 steps each way, so 7 spheres about 0.17 apart.
    const int steps = static_cast<int>(std::ceil(capsule.halfExtents.y / cellSize));
    // A cell's centre is at most 0.71 cells from any point in it, so a radius of 0.75 cells makes
    // even a thin upright capsule hit one.
    const float radius = std::max(capsule.radius, cellSize * 0.75f);
    // Starts inside out and grows with each sphere that is hit. If none is, bottom stays above top
    // and there is no column.
    Column column{Endless, -Endless};
    for (int step = -steps; step <= steps; ++step)
    {
        // A half length of zero gives no steps and a single sphere; the max avoids dividing zero
        // by zero.
        const float along = capsule.halfExtents.y * static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
        const Vector3 center = capsule.center + axes[1] * along;
        const float square = radius * radius - SqrLength({center.x - foot.x, 0, center.z - foot.z});
        if (square < 0)
            continue;
        const float half = std::sqrt(square);
        column.bottom = std::min(column.bottom, center.y - half);
        if (center.y + half > column.top)
        {
            column.top = center.y + half;
            // On a sphere, the y of the unit normal is the height above the centre divided by the
            // radius: 1 at the pole, 0 at the rim.
            column.flatness = half / radius;
        }
    }
    return column.bottom <= column.top ? std::optional(column) : std::nullopt;
}

/// Fills the solid's whole volume. Rasterising only its faces would leave a floor to walk on inside a tall one.
void AddSolid(rcContext& context, rcHeightfield& field, const ColliderGeometry& solid, float minFlatness)
{
    const Vector3 origin = glm::make_vec3(field.bmin);
    const ColliderBounds bounds = solid.Bounds();
    const Vector3 lastCell(field.width - 1, 0, field.height - 1);
    // Clamping keeps the indices inside the field for solids that reach past it. A solid wholly to
    // one side is tried against the edge cells, where the cut decides.
    const glm::ivec3 first(glm::clamp((bounds.Min() - origin) / field.cs, Vector3(), lastCell));
    const glm::ivec3 last(glm::clamp((bounds.Max() - origin) / field.cs, Vector3(), lastCell));
    const glm::mat3 axes = glm::mat3_cast(solid.rotation);
    const auto level = [&](float y)
    { return RoundToInt(std::clamp((y - origin.y) / CellHeight, 0.0f, static_cast<float>(RC_SPAN_MAX_HEIGHT - 1))); };

    for (int z = first.z; z <= last.z; ++z)
    {
        for (int x = first.x; x <= last.x; ++x)
        {
            Vector3 foot = origin + (Vector3(x, 0, z) + 0.5f) * field.cs;
            // CutBox reads its results as world heights, which holds only for a line that starts
            // at y = 0.
            foot.y = 0;
            const auto column = (solid.IsBox() ? CutBox : CutCapsule)(solid, axes, foot, field.cs);
            if (!column)
                continue;
            // Gives every span at least one level. A slab from 1.00 to 1.01 above the origin has
            // both ends at level 20, and is stored as 19 to 20.
            const int top = std::max(level(column->top), 1);
            // The last argument lets merged spans whose tops differ by at most 2 levels keep the
            // walkable area if either has it.
            rcAddSpan(&context, field, x, z, std::min(level(column->bottom), top - 1), top,
                      column->flatness >= minFlatness ? RC_WALKABLE_AREA : RC_NULL_AREA, 2);
        }
    }
}

int RadiusInCells(const NavMeshSettings& settings)
{
    return static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
}

// Pairs a C-style allocation with its release function, so that an exception from a later step
// still frees it. A null result becomes bad_alloc here, and callers can dereference at once.
template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* data, void (*release)(T*))
{
    if (data == nullptr)
        throw std::bad_alloc();
    return {data, release};
}

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("Could not build a tile of the navigation mesh");
}

std::vector<unsigned char> PackTile(TileKey tile, rcPolyMesh& mesh, const rcPolyMeshDetail& detail,
                                    const NavMeshSettings& settings)
{
    // Detour's query filters accept a polygon only if it shares a flag with them, so polygons left
    // at 0 could never be walked on.
    std::fill_n(mesh.flags, mesh.npolys, WalkableFlag);
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    std::tie(params.tileX, params.tileY) = tile;
    // Recast has already taken the border off these bounds in x and z, so they are the tile's own.
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = mesh.cs;
    params.ch = mesh.ch;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the block, so dtFree must release it, even if copying it into the vector
    // throws.
    const auto owner = Owned<void>(data, dtFree);
    return {data, data + size};
}

} // namespace

int TileBorder(const NavMeshSettings& settings)
{
    // Erosion eats the agent's radius inward from the field's outer edge too, and the border takes
    // that loss instead of the tile. A radius of 0.5 with cells of 0.2 gives 3 + 3 = 6 cells.
    return RadiusInCells(settings) + 3;
}

std::vector<unsigned char> BuildTile(TileKey tile, std::span<const ColliderGeometry> solids,
                                     const NavMeshSettings& settings)
{
    const int border = TileBorder(settings);
    const int cells = CellsPerTile + 2 * border;
    const int height = static_cast<int>(std::ceil(settings.agentHeight / CellHeight));
    const int climb = RoundToInt(settings.maxClimb / CellHeight);

    // With a border of 6 and cells of 0.2, tile (1, 0) starts at x = (32 - 6) * 0.2 = 5.2 and
    // spans 44 cells, up to 14.0.
    Vector3 min =
        Vector3(tile.first * CellsPerTile - border, 0, tile.second * CellsPerTile - border) * settings.cellSize;
    Vector3 max = min + static_cast<float>(cells) * settings.cellSize;
    min.y = Endless;
    max.y = -Endless;
    for (const ColliderGeometry& solid : solids)
    {
        // Whole-unit bottoms are 20 levels apart per unit, which keeps the height steps of
        // neighbouring tiles in line.
        min.y = std::min(min.y, std::floor(solid.Bounds().Min().y) - 1);
        max.y = std::max(max.y, solid.Bounds().Max().y + 1);
    }

    rcContext context(false);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, cells, cells, &min.x, &max.x, settings.cellSize, CellHeight));
    // A normal's y is the cosine of the slope, so a limit of 45 degrees asks for a flatness of at
    // least 0.707.
    for (const ColliderGeometry& solid : solids)
        AddSolid(context, *field, solid, std::cos(glm::radians(settings.maxSlope)));
    // Must run before the headroom filter. It makes low steps walkable again, and would otherwise
    // bring back spans that were refused for a low ceiling.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    const auto compact = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    const auto mesh = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = Owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    constexpr int SmallestIsland = 16;   // cells
    constexpr int MergedRegion = 400;    // cells
    constexpr float OutlineError = 1.3f; // cells
    // Each step reads what the one before left in the compact field, so the order is fixed. The
    // first failure skips the rest.
    Require(rcBuildCompactHeightfield(&context, height, climb, *field, *compact) &&
            rcErodeWalkableArea(&context, RadiusInCells(settings), *compact) &&
            rcBuildDistanceField(&context, *compact) &&
            rcBuildRegions(&context, *compact, border, SmallestIsland, MergedRegion) &&
            rcBuildContours(&context, *compact, OutlineError, CellsPerTile, *contours));
    if (contours->nconts == 0)
        return {};
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh) &&
            rcBuildPolyMeshDetail(&context, *mesh, *compact, 4 * settings.cellSize, 2 * CellHeight, *detail));
    // Detour refuses a mesh without polygons, which would turn an empty tile into an exception.
    return mesh->npolys > 0 ? PackTile(tile, *mesh, *detail, settings) : std::vector<unsigned char>();
}

} // namespace Engine
