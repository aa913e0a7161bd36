#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Scene/Scene.h"

namespace Engine
{

enum class LoadMode
{
    Single,  ///< Closes every other scene.
    Additive ///< On top of the active scene: sees its bindings, and closes with it.
};

/// A scene load: await it, or ask `IsDone`. Its scene is empty once unloaded.
using SceneHandle = Task<Ref<Scene>>;

/// Owns the scenes and runs the steps of their components.
class SceneManager : public Object
{
public:
    SceneManager();

    /// Builds a scene file into the persistent scene; its installers fill the root container.
    void LoadRoot(const std::string& name);
    /// Loads and unloads happen in the next frame.
    SceneHandle LoadScene(std::string name, LoadMode mode);
    Task<> UnloadScene(Ref<Scene> scene);
    /// Only between frames or straight from a task: the objects it closes are freed at once.
    Scene& LoadSceneNow(const std::string& name, LoadMode mode);

    Scene& PersistentScene() const { return *_scenes.front(); }
    /// The scene loaded singly; the persistent one while there is none.
    Scene& ActiveScene() const { return _scenes.size() > 1 ? *_scenes[1] : PersistentScene(); }
    /// The persistent scene, then the others in the order loaded.
    std::span<const std::unique_ptr<Scene>> Scenes() const { return _scenes; }
    Container& RootContainer() const { return PersistentScene().GetContainer(); }
    size_t LiveObjects() const;

    GameObject& Instantiate(const GameObject& original, Transform* parent, std::optional<Transform::Pose> worldPose);

private:
    friend Component;
    friend GameObject;

    void Open(Scene& scene, const std::string& name);
    void Close(size_t index);
    void Schedule(Component& component);
    void RunStarts();
    void DestroyDoomed();
    void SendPause(bool paused) const;
    void Shutdown();
    static void RunStep(ActiveList<Component>& list, void (Component::*step)());
    static void RunLastSteps(GameObject& object);

    ActiveList<Component> _starts;
    ActiveList<Component> _fixedUpdates;
    ActiveList<Component> _updates;
    ActiveList<Component> _lateUpdates;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Ref<GameObject>> _doomed;
};

/// Every such component of the loaded scenes, in hierarchy order. It walks them all: not for every frame.
template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip)
{
    std::vector<T*> found;
    for (const auto& scene : GetSystem<SceneManager>().Scenes())
        scene->Root().CollectComponents(found, inactive);
    return found;
}

} // namespace Engine
