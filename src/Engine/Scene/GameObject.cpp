/*
 * Keeps ownership, transform links and cached activity in agreement as objects are made, moved and
 * torn down. Adopt and Detach only relink, so whoever moves an object calls RefreshActivity
 * afterwards. That call updates the flags down the tree and then runs the component steps that
 * have become due. Destroy merely queues the object with the scene manager, which runs its last
 * steps later.
 */
#include "Engine/Scene/GameObject.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Places.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine
{

namespace
{

struct InstanceIds : Object
{
    uint64_t last = 0;
};

} // namespace

void* GameObject::operator new(size_t size)
{
    return Places::Take(size);
}

void GameObject::operator delete(void* object, size_t size)
{
    Places::Give(object, size);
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
    // The hidden scene root counts as no parent, so its name does not appear and the recursion
    // ends at the top object.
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
    // Breadth first, so the shallowest match wins. The list grows while it is walked, which an
    // index survives and an iterator would not.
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
    // A new object has no components and so no steps due; copying the flag is enough here.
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
    // The transform has no parent by now, so changing to the other root leaves its pose alone.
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
    // Injection precedes the steps, so Awake can already use what was injected.
    GetScene().GetContainer().Inject(component);
    component.RunCreationStep();
    component.RunEnableStep();
    return component;
}

Component& GameObject::Attach(const TypeInfo& type)
{
    // The cast is unchecked: the type must be one whose create makes a Component.
    Component& component = *_components.emplace_back(static_cast<Component*>(type.create().release()));
    component._gameObject = this;
    component._type = &type;
    return component;
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child)
{
    child->_parent = this;
    // Transforms at the top of a scene have no parent, so their local pose is their world pose.
    child->_transform._parent = _isSceneRoot ? nullptr : &_transform;
    _transform.Rearrange();
    child->JoinScene(_scene);
    child->_transform.Invalidate();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach()
{
    // Unlist reaches the list through the transform's parent, so it must run before that link is
    // cleared. The object itself must have a parent, which a scene root has not.
    _transform.Unlist();
    _transform._parent = nullptr;
    _parent->_transform.Rearrange();
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    // Ownership is taken out before the erase, which then destroys only an empty pointer.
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
    // A whole subtree shares one scene, so an unchanged object means nothing below needs changing
    // either.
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
    // An object with no parent that is not a scene root counts as under an inactive parent. Every
    // creation step runs before the first enable step, so OnEnable can rely on the Awake of its
    // neighbours.
    PropagateActivity(_parent != nullptr ? _parent->_activeInHierarchy : _isSceneRoot && _scene->IsOpen(), changed);
    for (Component* component : changed)
        component->RunCreationStep();
    for (Component* component : changed)
        component->RunEnableStep();
}

void GameObject::PropagateActivity(bool parentIsActive, std::vector<Component*>& changed)
{
    const bool active = parentIsActive && _activeSelf && !_isDying;
    // What lies below depends on this flag, so the walk can end where it does not change. A child
    // switched off by itself stays false when its parent turns on, and its subtree is not visited.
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

// Callers run this over the whole tree before they free any part of it.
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
