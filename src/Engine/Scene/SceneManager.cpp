/*
 * Holds the scenes in load order, the persistent one first, and drives component steps from the
 * application's phases. Opening a scene builds its content, installs bindings, starts the
 * container and injects everything before activity is refreshed, so the first Awake meets a fully
 * injected scene. Enabled components enter through Schedule, wait on the start list, and then move
 * to the per-frame and physics lists. Teardown keeps one order throughout: last steps, end of
 * lifetimes, then freeing.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/Copier.h"
#include "Engine/Core/Wait.h"
#include "Engine/Injection/Installer.h"
#include "Engine/Injection/SignalBus.h"

namespace Engine
{

namespace
{

size_t CountDescendants(const GameObject& object)
{
    // The object itself is left out, so a hidden root is not counted. One child that has two
    // children gives 1 + 2 = 3.
    size_t count = object.Children().size();
    for (const auto& child : object.Children())
        count += CountDescendants(*child);
    return count;
}

void InjectWhole(GameObject& object)
{
    Container& container = object.GetScene().GetContainer();
    // Inactive objects are included because a later activation runs their steps without injecting
    // them.
    for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include))
        container.Inject(*component);
}

} // namespace

SceneManager::SceneManager()
{
    Scene& persistent = *_scenes.emplace_back(std::make_unique<Scene>("Persistent", nullptr));
    persistent.GetContainer().Bind<SignalBus>();
    persistent._open = true;
    persistent.Root().RefreshActivity();

    // What a task or a step has just made starts in the same frame, so that it is never drawn unstarted.
    Application& application = Application::Current();
    for (const Phase phase : {Phase::Start, Phase::Update, Phase::LateUpdate})
        application.On(phase).Subscribe(this, &SceneManager::RunStarts);
    application.On(Phase::FixedUpdate).Subscribe(this, [this] { RunStep(_fixedUpdates, &Component::FixedUpdate); });
    application.On(Phase::Update).Subscribe(this, [this] { RunStep(_updates, &Component::Update); });
    application.On(Phase::LateUpdate).Subscribe(this, [this] { RunStep(_lateUpdates, &Component::LateUpdate); });
    application.On(Phase::Destruction).Subscribe(this, &SceneManager::DestroyDoomed);
    application.OnPause.Subscribe(this, &SceneManager::SendPause);
    application.OnShutdown.Subscribe(this, &SceneManager::Shutdown);
}

void SceneManager::LoadRoot(const std::string& name)
{
    Scene& scene = PersistentScene();
    scene._open = false;
    // This turns the root inactive, so nothing built below it runs early. Without it the root
    // would still be marked active, and the refresh at the end of Open would see no change and
    // start nothing.
    scene.Root().RefreshActivity();
    Open(scene, name);
}

SceneHandle SceneManager::LoadScene(std::string name, LoadMode mode)
{
    co_await NextFrame();
    co_return LoadSceneNow(name, mode);
}

Task<> SceneManager::UnloadScene(Ref<Scene> scene)
{
    co_await NextFrame();
    // Starts at 1, so the persistent scene cannot be unloaded. A scene that is no longer in the
    // list matches nothing.
    for (size_t index = 1; index < _scenes.size(); ++index)
    {
        if (scene == _scenes[index].get())
            Close(index);
    }
}

Scene& SceneManager::LoadSceneNow(const std::string& name, LoadMode mode)
{
    if (mode == LoadMode::Single && _scenes.size() > 1)
        Close(1);
    // After a single load has closed the others, the active scene is the persistent one, and its
    // container becomes the parent. An additive load gets the scene at index 1 if there is one.
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(name, &ActiveScene()));
    Open(scene, name);
    return scene;
}

size_t SceneManager::LiveObjects() const
{
    size_t count = 0;
    for (const auto& scene : _scenes)
        count += CountDescendants(scene->Root());
    return count;
}

GameObject& SceneManager::Instantiate(const GameObject& original, Transform* parent,
                                      std::optional<Transform::Pose> worldPose)
{
    GameObject& home = parent != nullptr ? parent->GetGameObject() : ActiveScene().Root();
    GameObject& copy = home.Adopt(Copier::Copy(original));
    if (worldPose)
    {
        copy.GetTransform().SetPosition(worldPose->position);
        copy.GetTransform().SetRotation(worldPose->rotation);
        // A copy made during a physics step would otherwise be drawn sliding in from its old pose.
        copy.GetTransform().SkipInterpolation();
    }
    InjectWhole(copy);
    copy.RefreshActivity();
    return copy;
}

void SceneManager::Open(Scene& scene, const std::string& name)
{
    GetSystem<ContentLibrary>().BuildScene(name, scene.Root());
    // Installers are themselves components of the scene, and InstallBindings runs before they are
    // injected or awake.
    for (auto* installer : scene.Root().GetComponentsInChildren<ComponentInstaller>(Inactive::Include))
        installer->InstallBindings();
    scene.GetContainer().Start();
    InjectWhole(scene.Root());
    scene._open = true;
    scene.Root().RefreshActivity();
}

void SceneManager::Close(size_t index)
{
    // The scenes on top of the active one depend on it, and go first.
    const size_t end = index <= 1 ? _scenes.size() : index + 1;
    // Goes downwards, so that each erase leaves the remaining indices valid. With three scenes,
    // Close(1) closes 2 and then 1, while Close(2) closes only 2.
    for (size_t closing = end; closing-- > index;)
    {
        RunLastSteps(_scenes[closing]->Root());
        _scenes[closing]->Root().EndLifetimes();
        _scenes.erase(_scenes.begin() + static_cast<ptrdiff_t>(closing));
    }
}

void SceneManager::Schedule(Component& component)
{
    // Until its Start has run, a component is on the start list alone. When enabled again later,
    // it goes straight to the step lists.
    if (!component._started)
    {
        _starts.Add(component, component._startEntry);
        return;
    }
    _fixedUpdates.Add(component, component._fixedUpdateEntry);
    _updates.Add(component, component._updateEntry);
    _lateUpdates.Add(component, component._lateUpdateEntry);
}

void SceneManager::RunStarts()
{
    // A Start may enable further components, so passes repeat until none is waiting.
    while (_starts.Count() > 0)
    {
        _starts.ForEach(
            [this](Component& component)
            {
                // Leaving the list is what lets the outer loop end. The flag must be set before
                // Schedule, or the component would be listed for its start again. Scheduling comes
                // before Start so that a Start that disables the component also takes it off the
                // step lists.
                component._startEntry.Leave();
                component._started = true;
                Schedule(component);
                Guarded(&component, [&] { component.Start(); });
            });
    }
}

void SceneManager::DestroyDoomed()
{
    for (size_t index = 0; index < _doomed.size(); ++index) // NOLINT(modernize-loop-convert): last steps doom more
    {
        // An object may be queued twice, or along with one of its ancestors. This relies on the
        // reference being null once EndLifetimes has run.
        if (GameObject* object = _doomed[index].Get())
        {
            RunLastSteps(*object);
            object->EndLifetimes();
            // The returned owner is dropped at once, and that frees the object.
            object->Detach();
        }
    }
    _doomed.clear();
}

void SceneManager::SendPause(bool paused) const
{
    for (Component* component : FindComponents<Component>())
    {
        // Only creation is checked, so a disabled component on an active object is told as well.
        if (component->_created)
            Guarded(component, [&] { component->OnApplicationPause(paused); });
    }
}

void SceneManager::Shutdown()
{
    // Waiting tasks hold on to services, so they go while those still exist.
    if (_scenes.size() > 1)
        Close(1);
    // The steps of Close are spelled out because the tasks must go between the last steps and the
    // freeing.
    RunLastSteps(PersistentScene().Root());
    Application::Current().Tasks().AbandonAll();
    PersistentScene().Root().EndLifetimes();
    _scenes.clear();
}

void SceneManager::RunStep(ActiveList<Component>& list, void (Component::*step)())
{
    list.ForEach([step](Component& component) { Guarded(&component, [&] { (component.*step)(); }); });
}

void SceneManager::RunLastSteps(GameObject& object)
{
    // The whole tree is marked before any step runs. Marked objects count as inactive, so the
    // refresh disables them, and an OnDisable that calls SetActive(true) cannot bring them back.
    for (Transform* transform : object.GetComponentsInChildren<Transform>(Inactive::Include))
        transform->GetGameObject()._isDying = true;
    object.RefreshActivity();
    for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include))
    {
        if (component->_created)
            Guarded(component, [&] { component->OnDestroy(); });
    }
}

} // namespace Engine
