#pragma once

#include "Engine/Scene/Transform.h"

#include <memory>
#include <span>
#include <string>

namespace Engine
{

class Scene;

template <class T>
const TypeInfo& TypeOf();

enum class Inactive
{
    Skip,
    Include
};

/// A named node of a scene. It owns its components and its children.
/// Lookups take a class or an interface, and give a pointer for immediate use; keep it in a `Ref`.
class GameObject final : public Object
{
public:
    static void Describe(Type<GameObject>& type);

    /// An object outside any scene. Game code gets objects from content, `Instantiate` or `CreateChild`.
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// From `Places`, so that walking a character's hierarchy reads memory that lies together.
    static void* operator new(size_t size);
    static void operator delete(void* object, size_t size);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// From the top of the scene, as in "/Route/Left".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    /// Unique within a run.
    uint64_t InstanceId() const { return _instanceId; }

    Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const;
    /// Null at the top of a scene.
    GameObject* Parent() const { return _parent != nullptr && !_parent->_isSceneRoot ? _parent : nullptr; }
    std::span<const std::unique_ptr<GameObject>> Children() const { return _children; }
    /// The nearest descendant of that name, or null.
    GameObject* FindDescendant(std::string_view name) const;
    GameObject& CreateChild(std::string name);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Takes effect at the end of the frame.
    void Destroy();
    /// Moves the object to the top of the scene that is never unloaded.
    void KeepAcrossScenes();

    /// Without the transform.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The component is injected and, on an active object, has its creation and enable steps at once.
    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }

    template <class T>
    T* GetComponent() const
    {
        if constexpr (std::is_same_v<T, Transform>)
            return &_transform;
        for (const auto& component : _components)
        {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& RequireComponent() const
    {
        T* component = GetComponent<T>();
        if (component == nullptr)
            ThrowMissing(IdOf<T>());
        return *component;
    }

    /// Searches this object, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); found == nullptr && child != _children.end(); ++child)
        {
            if ((*child)->_activeSelf || inactive == Inactive::Include)
                found = (*child)->GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const
    {
        T* found = GetComponent<T>();
        return found != nullptr || Parent() == nullptr ? found : Parent()->GetComponentInParent<T>();
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<T*> found;
        CollectComponents(found, inactive);
        return found;
    }

    template <class T>
    void CollectComponents(std::vector<T*>& found, Inactive inactive) const
    {
        if constexpr (std::is_same_v<T, Transform>)
            found.push_back(&_transform);
        for (const auto& component : _components)
        {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        for (const auto& child : _children)
        {
            if (child->_activeSelf || inactive == Inactive::Include)
                child->CollectComponents(found, inactive);
        }
    }

private:
    friend class Copier;
    friend class ObjectBuilder;
    friend class Scene;
    friend class SceneManager;
    friend Transform;

    [[noreturn]] void ThrowMissing(TypeId type) const;
    Component& AddComponent(const TypeInfo& type);
    /// These two only link: no injection, no steps.
    Component& Attach(const TypeInfo& type);
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    void MoveUnder(GameObject& parent);
    void JoinScene(Scene* scene);
    /// Brings the steps of everything below in line with its activity.
    void RefreshActivity();
    void PropagateActivity(bool parentIsActive, std::vector<Component*>& changed);
    void EndLifetimes();

    std::string _name;
    std::string _tag;
    uint64_t _instanceId;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    // These make the transform start 40 bytes before a cache line (objects start at one), which its layout counts on.
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isSceneRoot = false;
    bool _isDying = false;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    mutable Transform _transform;
};

template <class T>
T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

template <class T>
T& Component::RequireComponent() const
{
    return _gameObject->RequireComponent<T>();
}

/// Copies an object with everything below it; references among them point into the copy. The copy keeps its local
/// pose under the parent, or joins the active scene when there is none, and is injected from the scene it joins.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
/// The same, with a world pose that holds before any step runs.
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

} // namespace Engine
