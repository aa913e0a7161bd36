#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

/// A tree of objects that come and go together, with the container they are injected from.
class Scene final : public Object
{
public:
    /// The parent's container is the parent of this scene's, and the parent outlives this scene.
    Scene(std::string name, Scene* parent)
        : _name(std::move(name)), _container(parent != nullptr ? &parent->_container : nullptr), _root(_name)
    {
        _root._isSceneRoot = true;
        _root._scene = this;
    }

    const std::string& Name() const { return _name; }
    Container& GetContainer() { return _container; }
    /// The hidden object whose children are the top of the scene.
    GameObject& Root() { return _root; }
    /// False until the scene has been injected whole.
    bool IsOpen() const { return _open; }

private:
    friend class SceneManager;

    std::string _name;
    Container _container;
    GameObject _root;
    bool _open = false;
};

} // namespace Engine
