/*
 * Stores whether a guide is done as an integer preference under the guide's tag. A won level sets
 * it, and so can content through SetStatus. UIDisposableGuide reads the flag at Start to choose
 * between its two containers.
 */
#include "Game/UI/Guides/UIGameGuidePanel.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"

namespace Implementations::UI
{

void UIGameGuidePanel::Describe(Type<UIGameGuidePanel>& type)
{
    type.Field("_guideTag", &UIGameGuidePanel::_guideTag, Required)
        .Action("StartLevel", &UIGameGuidePanel::StartLevel)
        .Action("SetStatus", &UIGameGuidePanel::SetStatus);
}

void UIGameGuidePanel::Construct(Game::Levels::LevelManager& levelManager)
{
    _levelManager = levelManager;
    // HandleLevelFinish is virtual, so this one subscription also reaches the override in
    // UIDisposableGuide.
    levelManager.OnLevelFinished.Subscribe(this, &UIGameGuidePanel::HandleLevelFinish);
}

bool UIGameGuidePanel::IsDone(std::string_view guideTag)
{
    // Static, so that the flag can be read before a panel exists. Any value but 1 counts as not
    // done.
    return GetSystem<Preferences>().GetInt(guideTag) == 1;
}

void UIGameGuidePanel::SetStatus(bool isComplated) const
{
    GetSystem<Preferences>().SetInt(_guideTag, isComplated ? 1 : 0);
}

void UIGameGuidePanel::HandleLevelFinish(bool result)
{
    // A lost level leaves the flag alone, so a guide once done stays done.
    if (result)
        SetStatus(true);
}

void UIDisposableGuide::Describe(Type<UIDisposableGuide>& type)
{
    type.Base<UIGameGuidePanel>()
        .Field("_startContainer", &UIDisposableGuide::_startContainer)
        .Field("_guideContainer", &UIDisposableGuide::_guideContainer);
}

void UIDisposableGuide::Start()
{
    // Set before the optional containers are looked at, so wins count from here on even without
    // them. The containers are switched only here: a later win changes the flag, not what is
    // shown.
    _hasStarted = true;
    if (_startContainer)
        _startContainer->SetActive(GetStatus());
    if (_guideContainer)
        _guideContainer->SetActive(!GetStatus());
}

void UIDisposableGuide::HandleLevelFinish(bool result)
{
    if (_hasStarted)
        UIGameGuidePanel::HandleLevelFinish(result);
}

} // namespace Implementations::UI
