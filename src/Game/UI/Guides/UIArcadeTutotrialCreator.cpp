/*
 * Decides at Awake whether to show the arcade button and whether to load a guide panel with it.
 * The panel arrives asynchronously through the assets manager, so _panelInstance stays empty until
 * then, and its users test it first. Completing the tutorial sets the flag that the next Awake
 * reads.
 */
#include "Game/UI/Guides/UIArcadeTutotrialCreator.h"

namespace Implementations::UI
{

void UIArcadeTutotrialCreator::Describe(Type<UIArcadeTutotrialCreator>& type)
{
    type.Field("_prefab", &UIArcadeTutotrialCreator::_prefab, Required)
        .Field("_token", &UIArcadeTutotrialCreator::_token, Required)
        .Field("_tutorialID", &UIArcadeTutotrialCreator::_tutorialID, Required)
        .Field("_arcadeButton", &UIArcadeTutotrialCreator::_arcadeButton, Required)
        .Field("_startUI", &UIArcadeTutotrialCreator::_startUI, Required)
        .Action("CompleteTutorial", &UIArcadeTutotrialCreator::CompleteTutorial);
}

void UIArcadeTutotrialCreator::Construct(TokensManager& tokensManager, Assets::AssetsManager& assetsManager)
{
    _tokensManager = &tokensManager;
    _assetsManager = &assetsManager;
}

void UIArcadeTutotrialCreator::CompleteTutorial() const
{
    // The panel writes under its own guide tag while Awake reads _tutorialID, so the two strings
    // must be equal for the completion to count.
    if (_panelInstance)
        _panelInstance->SetStatus(true);
}

void UIArcadeTutotrialCreator::Awake()
{
    if (!_tokensManager->CheckToken(_token->ID()))
        return;
    _arcadeButton->SetActive(true);
    if (UIGameGuidePanel::IsDone(_tutorialID))
        return;
    // Not awaited: the start UI is hidden right away, while the panel may still be loading.
    ObtainPanel();
    _startUI->SetActive(false);
}

void UIArcadeTutotrialCreator::OnDisable()
{
    if (_panelInstance)
        _assetsManager->RevokeAsset(_prefab);
}

Task<> UIArcadeTutotrialCreator::ObtainPanel()
{
    _panelInstance = co_await _assetsManager->GetAsset(_prefab);
}

} // namespace Implementations::UI
