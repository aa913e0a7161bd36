#pragma once

#include "Engine/Cameras/CameraBounds.h"
#include "Engine/Engine.h"

namespace Game::Levels
{

/// Builds a level's shell from one size: closes the four blocks round it, and keeps the camera to it.
/// The inside is centred on x = 0 and stands on y = 0.
class Room : public Component
{
public:
    static void Describe(Type<Room>& type);

    Vector2 Size() const { return _size; }
    bool Contains(Vector3 point, float tolerance = 0) const;

private:
    void Awake() override;

    Vector2 _size;
    Ref<Transform> _floor;
    Ref<Transform> _ceiling;
    Ref<Transform> _leftWall;
    Ref<Transform> _rightWall;
    Ref<CameraBounds> _cameraBounds;
    // How much masonry the camera may show beyond the inside.
    float _sideMargin = 0;
    float _floorMargin = 0;
    float _ceilingMargin = 0;
};

} // namespace Game::Levels
