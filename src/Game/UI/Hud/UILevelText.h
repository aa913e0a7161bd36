#pragma once

#include "Engine/UI/Text.h"
#include "Game/Levels/LevelManager.h"

namespace Game::Levels
{

/// The level's title: its number between two authored texts.
class UILevelText : public Component
{
public:
    static void Describe(Type<UILevelText>& type)
    {
        type.Field("_levelText", &UILevelText::_levelText, Required)
            .Field("_startText", &UILevelText::_startText)
            .Field("_endText", &UILevelText::_endText)
            .Field("_useLoop", &UILevelText::_useLoop);
    }

    void Construct(LevelManager& levelManager) { _levelManager = levelManager; }

private:
    void Awake() override
    {
        const int number = _useLoop ? _levelManager->LevelNumber() : _levelManager->Config().Number();
        _levelText->SetText(fmt::format("{}{}{}", _startText, number, _endText));
    }

    Ref<Text> _levelText;
    std::string _startText;
    std::string _endText;
    bool _useLoop = true; ///< Counts on through the loops of the cycle.
    Ref<LevelManager> _levelManager;
};

} // namespace Game::Levels
