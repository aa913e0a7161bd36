/*
 * Gives a canvas the camera's pitch and yaw plus an authored offset and, unless frozen, its
 * parent's roll. With no main camera the canvas keeps its rotation.
 */
#include "Game/Cameras/WorldCanvasRotation.h"

#include "Engine/Rendering/Camera.h"

void WorldCanvasRotation::Describe(Type<WorldCanvasRotation>& type)
{
    type.Field("OffsetRotation", &WorldCanvasRotation::OffsetRotation)
        .Field("_freezeRotationZ", &WorldCanvasRotation::_freezeRotationZ)
        .Field("_freezeRotationZLocal", &WorldCanvasRotation::_freezeRotationZLocal);
}

void WorldCanvasRotation::Rotate()
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr)
        return;
    Transform& canvas = GetTransform();
    const Transform* parent = canvas.Parent();
    const Vector3 view = ToEuler(camera->GetTransform().Rotation());
    // The angle runs from the parent's up back to the world's, so it is negated below: a parent
    // rolled by 30 degrees gives -30, and the canvas gets 30.
    const float roll = _freezeRotationZ || parent == nullptr ? 0 : SignedAngle(parent->Up(), Axis3::Up, Axis3::Forward);
    canvas.SetRotation(Euler(OffsetRotation + Vector3(view.x, view.y, -roll)));

    // Runs after the world rotation is set, and replaces only the local z.
    if (_freezeRotationZLocal)
        canvas.SetLocalRotation(Euler({Vector2(ToEuler(canvas.LocalRotation())), OffsetRotation.z}));
}

void Game::BossHealthRotator::Describe(Type<BossHealthRotator>& type)
{
    type.Base<WorldCanvasRotation>().Field("_puppet", &BossHealthRotator::_puppet, Required);
}
