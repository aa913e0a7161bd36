#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Levels/LevelManager.h"
#include "Game/Tokens/TokensManager.h"

/// Grants a token for winning its level or any later one, so that a skipped level costs the player nothing.
class LevelTokenUnlocker : public Component
{
public:
    static void Describe(Type<LevelTokenUnlocker>& type);
    void Construct(Game::Levels::LevelManager& levelManager, TokensManager& tokensManager);

private:
    void HandleLevelFinishing(bool won) const;

    OrderedMap<const Game::Levels::LevelConfig*, const Token*> _tokensToUnlock;
    Ref<Game::Levels::LevelManager> _levelManager;
    TokensManager* _tokensManager = nullptr;
};
