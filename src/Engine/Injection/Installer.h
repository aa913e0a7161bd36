#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"

namespace Engine
{

/// A plain installer: authored in a list, injected, and then asked to bind.
class Installer : public Object
{
public:
    static void Describe(Type<Installer>&) {}
    void Construct(Container& container) { _container = &container; }
    virtual void InstallBindings() = 0;

protected:
    Container& GetContainer() const { return *_container; }

private:
    Container* _container = nullptr;
};

/// Fills the container of the scene it is loaded with. Those of a scene run in hierarchy order, before any injection.
class ComponentInstaller : public Component
{
public:
    virtual void InstallBindings() = 0;

protected:
    Container& GetContainer() const;
};

} // namespace Engine
