#include "Engine/Scene/GameObject.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine
{

namespace
{

struct InstanceIds : Object
{
    uint64_t last = 0;
};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SanitizersWatch = true;
#else
constexpr bool SanitizersWatch = false;
#endif
#else
constexpr bool SanitizersWatch = false;
#endif

/// Hands out places for objects from large blocks, the freed ones first. Like the heap it belongs to the process, and
/// its blocks are never given back.
class ObjectPool
{
public:
    static ObjectPool& Instance()
    {
        static auto* const pool = new ObjectPool();
        return *pool;
    }

    void* Take()
    {
        if (_free != nullptr)
            return std::exchange(_free, _free->next);
        if (_left == 0)
        {
            _next =
                static_cast<std::byte*>(::operator new(PlaceSize * PlacesPerBlock, std::align_val_t{PlaceAlignment}));
            _left = PlacesPerBlock;
        }
        --_left;
        return std::exchange(_next, _next + PlaceSize);
    }

    void Give(void* place) { _free = new (place) Free{_free}; }

    // A place starts a cache line, so the layout of an object meets the lines the same way each time.
    static constexpr size_t PlaceAlignment = 64;
    static constexpr size_t PlaceSize = (sizeof(GameObject) + PlaceAlignment - 1) / PlaceAlignment * PlaceAlignment;

private:
    struct Free
    {
        Free* next;
    };

    static constexpr size_t PlacesPerBlock = 256;

    Free* _free = nullptr;
    std::byte* _next = nullptr;
    size_t _left = 0;
};

} // namespace

void* GameObject::operator new(size_t size)
{
    // The sanitizers watch the heap, so there each object keeps a place of its own.
    if constexpr (SanitizersWatch)
        return ::operator new(size);
    return ObjectPool::Instance().Take();
}

void GameObject::operator delete(void* object, size_t size)
{
    if constexpr (SanitizersWatch)
        return ::operator delete(object, size);
    if (object != nullptr)
        ObjectPool::Instance().Give(object);
}

void GameObject::Describe(Type<GameObject>& type)
{
    type.Action("SetActive", &GameObject::SetActive).Action("Destroy", &GameObject::Destroy);
}

GameObject::GameObject(std::string name) : _name(std::move(name)), _instanceId(++GetSystem<InstanceIds>().last)
{
    _transform._gameObject = this;
    _transform._type = &TypeOf<Transform>();
}

std::string GameObject::Path() const
{
    return (Parent() != nullptr ? Parent()->Path() : "") + "/" + _name;
}

Scene& GameObject::GetScene() const
{
    if (_scene == nullptr)
        throw std::logic_error(fmt::format("{} is in no scene", Path()));
    return *_scene;
}

GameObject* GameObject::FindDescendant(std::string_view name) const
{
    std::vector<const GameObject*> open{this};
    for (size_t next = 0; next < open.size(); ++next)
    {
        for (const auto& child : open[next]->_children)
        {
            if (child->_name == name)
                return child.get();
            open.push_back(child.get());
        }
    }
    return nullptr;
}

GameObject& GameObject::CreateChild(std::string name)
{
    GameObject& child = Adopt(std::make_unique<GameObject>(std::move(name)));
    child._activeInHierarchy = _activeInHierarchy;
    return child;
}

void GameObject::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) != active)
        RefreshActivity();
}

void GameObject::Destroy()
{
    GetSystem<SceneManager>()._doomed.emplace_back(this);
}

void GameObject::KeepAcrossScenes()
{
    _transform.SetParent(nullptr);
    MoveUnder(GetSystem<SceneManager>().PersistentScene().Root());
    RefreshActivity();
}

void GameObject::ThrowMissing(TypeId type) const
{
    throw std::logic_error(fmt::format("{} has no {}", Path(), *type));
}

Component& GameObject::AddComponent(const TypeInfo& type)
{
    Component& component = Attach(type);
    GetScene().GetContainer().Inject(component);
    component.RunCreationStep();
    component.RunEnableStep();
    return component;
}

Component& GameObject::Attach(const TypeInfo& type)
{
    Component& component = *_components.emplace_back(static_cast<Component*>(type.create().release()));
    component._gameObject = this;
    component._type = &type;
    return component;
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child)
{
    child->_parent = this;
    child->_transform._parent = _isSceneRoot ? nullptr : &_transform;
    ++_transform._childCount;
    child->JoinScene(_scene);
    child->_transform.Invalidate();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach()
{
    _transform._parent = nullptr;
    --_parent->_transform._childCount;
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void GameObject::MoveUnder(GameObject& parent)
{
    for (const GameObject* ancestor = &parent; ancestor != nullptr; ancestor = ancestor->_parent)
    {
        if (ancestor == this)
            throw std::logic_error(fmt::format("{} cannot be put under itself", Path()));
    }
    // What has had its last steps stays where it is until it is freed.
    if (!_isDying)
        parent.Adopt(Detach());
}

void GameObject::JoinScene(Scene* scene)
{
    if (std::exchange(_scene, scene) == scene)
        return;
    for (const auto& child : _children)
        child->JoinScene(scene);
}

void GameObject::SetLayer(int layer)
{
    if (std::exchange(_layer, layer) == layer)
        return;
    _transform.OnPlacementChanged.Invoke();
    _transform.OnLayerChanged.Invoke();
}

void GameObject::RefreshActivity()
{
    std::vector<Component*> changed;
    PropagateActivity(_parent != nullptr ? _parent->_activeInHierarchy : _isSceneRoot && _scene->IsOpen(), changed);
    for (Component* component : changed)
        component->RunCreationStep();
    for (Component* component : changed)
        component->RunEnableStep();
}

void GameObject::PropagateActivity(bool parentIsActive, std::vector<Component*>& changed)
{
    const bool active = parentIsActive && _activeSelf && !_isDying;
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components)
    {
        if (!active)
            component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : _children)
        child->PropagateActivity(active, changed);
}

void GameObject::EndLifetimes()
{
    EndLifetime();
    _transform.EndLifetime();
    for (const auto& component : _components)
        component->EndLifetime();
    for (const auto& child : _children)
        child->EndLifetimes();
}

GameObject& Instantiate(const GameObject& original, Transform* parent)
{
    return GetSystem<SceneManager>().Instantiate(original, parent, std::nullopt);
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent)
{
    return GetSystem<SceneManager>().Instantiate(original, parent, Transform::Pose{position, rotation});
}

} // namespace Engine
