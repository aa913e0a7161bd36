#pragma once

#include "Engine/Engine.h"

/// One way of moving on to a level.
class LevelLoaderType : public Object
{
public:
    static void Describe(Type<LevelLoaderType>&) {}

    /// Returns at its first wait; errors go to the log.
    virtual void Load() = 0;
};

/// Runs an authored level transition, as a rule for a button.
class LevelLoader : public Component
{
public:
    static void Describe(Type<LevelLoader>& type)
    {
        type.Field("_loader", &LevelLoader::_loader, Required).Action("LoadLevel", &LevelLoader::LoadLevel);
    }

    void Construct(Container& container) { container.Inject(*_loader); }
    void LoadLevel() { _loader->Load(); }

private:
    std::unique_ptr<LevelLoaderType> _loader;
};
