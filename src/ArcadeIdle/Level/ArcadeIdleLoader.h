/*
 * Hands the configured level to the loading manager when the component starts, which needs the
 * level set through Describe and the manager through Construct.
 */
#pragma once

#include "Engine/Engine.h"
#include "Game/Levels/LevelConfig.h"
#include "Game/Loading/LevelsLoadingManager.h"

namespace Implementations::Arcade
{

/// Loads a level as soon as its own scene runs.
class ArcadeIdleLoader : public Component
{
public:
    static void Describe(Type<ArcadeIdleLoader>& type) { type.Field("_level", &ArcadeIdleLoader::_level, Required); }
    void Construct(::Game::Loading::LevelsLoadingManager& levelLoader) { _levelLoader = &levelLoader; }

private:
    // Uses _levelLoader without a check, so Construct must have run by now.
    void Start() override { _levelLoader->LoadLevel(_level, true); }

    const ::Game::Levels::LevelConfig* _level = nullptr;
    ::Game::Loading::LevelsLoadingManager* _levelLoader = nullptr;
};

} // namespace Implementations::Arcade
