/*
 * Defines a step that the loading screen can show, with a description and a progress callback, and
 * one such step that waits for a scene.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/Scene/SceneManager.h"

namespace Game::Loading
{

class ILoadingOperation
{
public:
    virtual ~ILoadingOperation() = default;

    virtual std::string Description() const = 0;
    /// Progress runs from 0 to 1.
    virtual Task<> Load(std::function<void(float)> onProgress) = 0;
};

class SceneLoadingOperation : public Object, public ILoadingOperation
{
public:
    SceneLoadingOperation(SceneHandle loadingOperation, std::string sceneName)
        : _loadingOperation(std::move(loadingOperation)), _sceneName(std::move(sceneName))
    {
    }

    std::string Description() const override { return _sceneName + " loading..."; }

    Task<> Load(std::function<void(float)> onProgress) override
    {
        // The handle is only asked whether it is done, so progress stands at one half until then
        // and jumps to 1. A scene that has already loaded passes through without waiting a frame.
        onProgress(0.5f);
        while (!_loadingOperation.IsDone())
            co_await NextFrame();
        onProgress(1);
    }

private:
    SceneHandle _loadingOperation;
    std::string _sceneName;
};

} // namespace Game::Loading
