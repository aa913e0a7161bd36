/*
 * Resolves a component's container through its object and that object's scene.
 */
#include "Engine/Injection/Installer.h"

#include "Engine/Scene/Scene.h"

namespace Engine
{

Container& ComponentInstaller::GetContainer() const
{
    return GetGameObject().GetScene().GetContainer();
}

} // namespace Engine
