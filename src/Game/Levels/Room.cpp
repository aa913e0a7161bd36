/*
 * Fits walls, floor, ceiling and camera bounds round one inner size when the component wakes, and
 * tests points against that same size.
 */
#include "Game/Levels/Room.h"

namespace Game::Levels
{

void Room::Describe(Type<Room>& type)
{
    type.Field("size", &Room::_size, Required)
        .Field("floor", &Room::_floor, Required)
        .Field("ceiling", &Room::_ceiling, Required)
        .Field("leftWall", &Room::_leftWall, Required)
        .Field("rightWall", &Room::_rightWall, Required)
        .Field("cameraBounds", &Room::_cameraBounds, Required)
        .Field("sideMargin", &Room::_sideMargin)
        .Field("floorMargin", &Room::_floorMargin)
        .Field("ceilingMargin", &Room::_ceilingMargin);
}

bool Room::Contains(Vector3 point, float tolerance) const
{
    // Depth is ignored. A positive tolerance widens the room on all four sides, a negative one
    // shrinks it.
    return std::abs(point.x) <= _size.x / 2 + tolerance && point.y >= -tolerance && point.y <= _size.y + tolerance;
}

// Each block keeps its authored thickness and depth.
void Room::Awake()
{
    const auto placeWall = [this](Transform& wall, float side)
    {
        const Vector3 scale = wall.LocalScale();
        wall.SetLocalScale({scale.x, _size.y, scale.z});
        // Half the room plus half the wall puts the inner face on the edge: width 10 and thickness
        // 1 give a centre at 5.5 and a face at 5.
        wall.SetPosition({side * (_size.x + scale.x) / 2, _size.y / 2, 0});
    };
    placeWall(*_leftWall, -1);
    placeWall(*_rightWall, 1);

    const auto placeSlab = [this](Transform& slab, float side)
    {
        const Vector3 scale = slab.LocalScale();
        // Wide enough to run under and over both walls, which closes the corners.
        slab.SetLocalScale({_size.x + _leftWall->LocalScale().x + _rightWall->LocalScale().x, scale.y, scale.z});
        // Side -1 gives minus half the thickness, so the floor's top lies at y = 0.
        slab.SetPosition({0, (_size.y + side * (_size.y + scale.y)) / 2, 0});
    };
    placeSlab(*_floor, -1);
    placeSlab(*_ceiling, 1);

    _cameraBounds->SetSize(_size + Vector2(2 * _sideMargin, _floorMargin + _ceilingMargin));
    // Shifted by half the difference of the margins: height 6, floor margin 1 and ceiling margin 2
    // give a centre at 3.5 and a span from -1 to 8.
    _cameraBounds->GetTransform().SetPosition({0, (_size.y + _ceilingMargin - _floorMargin) / 2, 0});
}

} // namespace Game::Levels
