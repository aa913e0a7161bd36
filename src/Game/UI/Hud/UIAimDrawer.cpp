/*
 * Draws the aiming line over the hero. The controller's aim events show and hide the container,
 * and the hero's death or the level's end hides it too. Meanwhile LateUpdate sets the line's
 * length, place and angle from the throw direction and tension, whether the container is visible
 * or not.
 */
#include "Game/UI/Hud/UIAimDrawer.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Game/Units/Player/PlayerController.h"

namespace Game
{

void UIAimDrawer::Describe(Type<UIAimDrawer>& type)
{
    type.Field("_container", &UIAimDrawer::_container, Required)
        .Field("_line", &UIAimDrawer::_line, Required)
        .Field("_minLength", &UIAimDrawer::_minLength)
        .Field("_maxLength", &UIAimDrawer::_maxLength)
        .Field("_offset", &UIAimDrawer::_offset)
        .Field("_centerOffset", &UIAimDrawer::_centerOffset);
}

void UIAimDrawer::Construct(Player& player, Levels::LevelManager& levelManager)
{
    _player = player;
    _controller = player.Controller();
    _levelManager = levelManager;
    player.OnDeath.Subscribe(this, &UIAimDrawer::HandleAimEnd);
    levelManager.OnLevelFinished.Subscribe(this, &UIAimDrawer::HandleAimEnd);
}

void UIAimDrawer::OnEnable()
{
    // Uses _controller untested, so Construct must have run before the component is enabled.
    _controller->OnAimStart.Subscribe(this, &UIAimDrawer::HandleAimStart);
    _controller->OnAimEnd.Subscribe(this, &UIAimDrawer::HandleAimEnd);
}

void UIAimDrawer::OnDisable()
{
    if (!_controller)
        return;
    _controller->OnAimStart.Unsubscribe(this);
    _controller->OnAimEnd.Unsubscribe(this);
}

Task<> UIAimDrawer::HandleAimStart()
{
    // During the wait the hero may die, the level may end or the aim may be released. Their
    // handlers have then already hidden the container, so showing it without the checks below
    // would leave it on screen.
    co_await NextFrame();
    if (!_player->IsAlive() || _levelManager->LevelFinished() || !_controller->IsAiming())
        co_return;
    _line->SetHeight(_minLength);
    _container->SetActive(true);
}

void UIAimDrawer::LateUpdate()
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr)
        return;
    Vector3 direction = Normalized(_controller->ThrowDirection());
    // With no throw direction there is nothing to turn the line to, so it points straight down.
    if (direction == Vector3())
        direction = -Axis3::Up;
    const Vector3 start = _player->GetTransform().DrawnPose().position + _offset + direction * _centerOffset;

    // Lengths of 100 and 300 with a tension of 0.5 give 200.
    _line->SetHeight(Lerp(_minLength, _maxLength, _controller->Tension()));
    Transform& line = _line->GetTransform();
    line.SetPosition({Canvas::ViewportToCanvas(Vector2(camera->WorldToViewportPoint(start))), 0});
    // The line points up when unturned, so its angle is measured from up: 0 for a throw straight
    // up, 180 for one straight down.
    line.SetLocalRotation(AngleAxis(SignedAngle(Axis3::Up, direction, Axis3::Forward), Axis3::Forward));
}

} // namespace Game
