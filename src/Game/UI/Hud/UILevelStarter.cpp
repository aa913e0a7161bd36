/*
 * Starts the level from a touch, polled in each Update, or from the StartLevel action; both end in
 * the same method.
 */
#include "Game/UI/Hud/UILevelStarter.h"

#include "Engine/Core/Application.h"
#include "Engine/Input/Pointer.h"
#include "Engine/UI/UISystem.h"

namespace Game::UI
{

void UILevelStarter::Describe(Type<UILevelStarter>& type)
{
    type.Field("_targetRect", &UILevelStarter::_targetRect, Required).Action("StartLevel", &UILevelStarter::StartLevel);
}

void UILevelStarter::Construct(InputManager& input, Levels::LevelManager& levelManager)
{
    _input = &input;
    _levelManager = levelManager;
}

void UILevelStarter::StartLevel() const
{
    // The manager goes first, so listeners run after it has been told to start.
    _levelManager->StartLevel();
    OnLevelStarted.Invoke();
}

void UILevelStarter::Update()
{
    if (_levelManager->LevelStarted() || !_input->GetTouchDown())
        return;
    const Vector2 point = GetSystem<Pointer>().Position();
    // Null means that no UI lies under the touch. An element inside the target area that answers
    // the raycast therefore blocks the start as well.
    if (GetSystem<UISystem>().Raycast(point) == nullptr && _targetRect->ContainsScreenPoint(point))
        StartLevel();
}

} // namespace Game::UI
