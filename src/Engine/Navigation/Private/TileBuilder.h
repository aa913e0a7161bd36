#pragma once

#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Physics/Collider.h"

#include <span>

namespace Engine
{

/// A tile's column along x and row along z.
using TileKey = std::pair<int, int>;

inline constexpr int CellsPerTile = 32;
inline constexpr unsigned short WalkableFlag = 1;

/// The cells round a tile whose contents shape its edges.
int TileBorder(const NavMeshSettings& settings);
/// Detour's data for one tile; empty when nothing in it can be walked on.
std::vector<unsigned char> BuildTile(TileKey tile, std::span<const ColliderGeometry> solids,
                                     const NavMeshSettings& settings);

} // namespace Engine
