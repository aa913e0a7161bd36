/*
 * Loads scenes by name, each replacing what is open: the start scene, the active one again, or the
 * next in the build list.
 */
#include "Game/Loading/SceneLoader.h"

#include "Game/Tools/Names.h"

namespace Game::Loading
{

void SceneLoader::LoadStartScene() const
{
    LoadScene(SceneNames::StartScene);
}

void SceneLoader::RestartScene() const
{
    LoadScene(GetSystem<SceneManager>().ActiveScene().Name());
}

void SceneLoader::LoadNextScene() const
{
    const std::string& active = GetSystem<SceneManager>().ActiveScene().Name();
    auto next = std::ranges::find(_scenesInBuild, active, &SceneReference::AssetGUID);
    // A scene that is not in the list is treated like the last one, and the iterator is advanced
    // only when it was found. The list must not be empty, since its first entry is then used.
    if (next == _scenesInBuild.end() || ++next == _scenesInBuild.end())
    {
        Log::Info("Last scene");
        next = _scenesInBuild.begin();
    }
    LoadScene(next->AssetGUID());
}

void SceneLoader::LoadScene(const std::string& name) const
{
    GetSystem<SceneManager>().LoadScene(name, LoadMode::Single);
}

void SceneLoaderInstaller::Describe(Type<SceneLoaderInstaller>& type)
{
    type.Field("_scenesInBuild", &SceneLoaderInstaller::_scenesInBuild, Required);
}

} // namespace Game::Loading
