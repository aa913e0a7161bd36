#include "Engine/Rendering/RegisterTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine
{

void RegisterRenderingTypes(TypeRegistry& types)
{
    types.Add<BlobShadow>();
    types.Add<Camera>();
    types.Add<Lighting>();
    types.Add<LineRenderer>();
    types.Add<Material>();
    types.Add<MeshRenderer>();
    types.Add<Model>();
    types.Add<SkinnedMeshRenderer>();
    types.Add<Sprite>();
    types.Add<SpriteRenderer>();
}

} // namespace Engine
