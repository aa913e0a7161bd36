/*
 * Adds the rendering components and assets to the type registry that the caller passes in, in
 * alphabetical order. The shared base Renderer has no entry of its own; its fields reach the
 * concrete renderers through the Base call in their Describe methods.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Ground.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Masonry.h"
#include "Engine/Rendering/ParallaxLayer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"

void RegisterRenderingTypes(Engine::TypeRegistry& types)
{
    types.Add<Engine::BlobShadow>();
    types.Add<Engine::Camera>();
    types.Add<Engine::Ground>();
    types.Add<Engine::Lighting>();
    types.Add<Engine::LineRenderer>();
    types.Add<Engine::Masonry>();
    types.Add<Engine::MasonryTheme>();
    types.Add<Engine::Material>();
    types.Add<Engine::MeshRenderer>();
    types.Add<Engine::Model>();
    types.Add<Engine::Outline>();
    types.Add<Engine::ParallaxLayer>();
    types.Add<Engine::SkinnedMeshRenderer>();
    types.Add<Engine::Slope>();
    types.Add<Engine::Sprite>();
    types.Add<Engine::SpriteRenderer>();
}
