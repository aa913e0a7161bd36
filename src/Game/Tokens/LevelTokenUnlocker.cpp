/*
 * Listens for finished levels and, after a win, hands the tokens that the level has earned to the
 * tokens manager.
 */
#include "Game/Tokens/LevelTokenUnlocker.h"

void LevelTokenUnlocker::Describe(Type<LevelTokenUnlocker>& type)
{
    type.Field("_tokensToUnlock", &LevelTokenUnlocker::_tokensToUnlock);
}

void LevelTokenUnlocker::Construct(Game::Levels::LevelManager& levelManager, TokensManager& tokensManager)
{
    _levelManager = levelManager;
    _tokensManager = &tokensManager;
    levelManager.OnLevelFinished.Subscribe(this, &LevelTokenUnlocker::HandleLevelFinishing);
}

void LevelTokenUnlocker::HandleLevelFinishing(bool won) const
{
    if (!won)
        return;
    for (const auto& [level, token] : _tokensToUnlock)
    {
        // Winning level 5 grants the tokens listed for levels 1 to 5, but not for 6. AddToken
        // skips those already held.
        if (_levelManager->LevelNumber() >= level->Number())
            _tokensManager->AddToken(*token);
    }
}
