#pragma once

#include "Assets/AssetsManager.h"
#include "Assets/Contracts.h"
#include "Game/Tokens/TokensManager.h"
#include "Game/UI/Guides/UIGameGuidePanel.h"

namespace Implementations::UI
{

/// Shows the way to the island once it is open, with a guide until that is done.
class UIArcadeTutotrialCreator : public Component
{
public:
    static void Describe(Type<UIArcadeTutotrialCreator>& type);
    void Construct(TokensManager& tokensManager, Assets::AssetsManager& assetsManager);

    /// For the island's button: who has pressed it needs no more pointing at it.
    void CompleteTutorial() const;

private:
    void Awake() override;
    void OnDisable() override;
    Task<> ObtainPanel();

    Assets::AddressableInstantiateContract<UIGameGuidePanel> _prefab;
    const Token* _token = nullptr;
    std::string _tutorialID; ///< The panel's guide tag.
    Ref<GameObject> _arcadeButton;
    Ref<GameObject> _startUI;
    const TokensManager* _tokensManager = nullptr;
    Assets::AssetsManager* _assetsManager = nullptr;
    Ref<UIGameGuidePanel> _panelInstance;
};

} // namespace Implementations::UI
