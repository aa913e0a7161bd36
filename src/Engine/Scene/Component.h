#pragma once

#include "Engine/Core/ActiveList.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Task.h"

#include <vector>

namespace Engine
{

class GameObject;
class Transform;
struct TypeInfo;
template <class T>
class Type;

/// A piece of behaviour on a `GameObject`, which owns it. It costs nothing per frame for a step it does not override.
class Component : public Object
{
public:
    using RootClass = Component;
    static void Describe(Type<Component>& type);

    /// From `Places`, so that the components of a character lie together.
    static void* operator new(size_t size);
    static void operator delete(void* component, size_t size);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const TypeInfo& GetTypeInfo() const { return *_type; }
    std::string DebugName() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from the enable step to the disable step.
    bool IsActiveAndEnabled() const { return _running; }

    /// Shorthands for the same on `GetGameObject()`.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& RequireComponent() const;

    /// Makes a task a routine: it resumes after the per-frame steps, and stops when this object is deactivated.
    Task<> StartRoutine(Task<> task);
    void StopAllRoutines();

private:
    friend class Container;
    friend class GameObject;
    friend class SceneManager;

    // The steps, in the order of a life. They are private so that an override cannot call these defaults, which take
    // the component off the step's list.

    /// The creation step: once, after injection, when the object is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame or physics step.
    virtual void Start() {}
    virtual void FixedUpdate() { _fixedUpdateEntry.Leave(); }
    virtual void Update() { _updateEntry.Leave(); }
    virtual void LateUpdate() { _lateUpdateEntry.Leave(); }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    /// Only for a component that had its creation step. Everything destroyed with it is still there.
    virtual void OnDestroy() {}

    void RunCreationStep();
    /// Runs the enable or disable step if one is due.
    void RunEnableStep();

    const TypeInfo* _type = nullptr;
    bool _enabled = true;
    bool _injected = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    ActiveList<Component>::Entry _startEntry;
    ActiveList<Component>::Entry _fixedUpdateEntry;
    ActiveList<Component>::Entry _updateEntry;
    ActiveList<Component>::Entry _lateUpdateEntry;
    std::vector<Task<>> _routines;
    GameObject* _gameObject = nullptr; ///< Last, so that it shares a cache line with the first fields of a subclass.
};

} // namespace Engine
