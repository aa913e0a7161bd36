/*
 * Adds the types behind the store's preview to the registry: camera fitting, models, the item
 * parameter that names a model, and the window.
 */
#include "Game/RegisterTypes.h"

#include "Game/Store/Previews/ItemPreviewCameraFOV.h"
#include "Game/Store/Previews/ShopPreviewWindow.h"

void RegisterPreviewTypes(TypeRegistry& types)
{
    types.Add<Implementations::Cameras::ItemPreviewCameraFOV>();
    types.Add<Implementations::HeroSkinPreview>();
    types.Add<Implementations::Inventory::PreviewModelParameter>();
    types.Add<Implementations::PreviewModel>();
    types.Add<Implementations::UI::ShopPreviewWindow>();
}
