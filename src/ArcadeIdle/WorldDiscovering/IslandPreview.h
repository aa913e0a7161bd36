#pragma once

#include "Engine/Rendering/Model.h"
#include "Services/Assets/IAssetInstance.h"

namespace Implementations::Arcade
{

/// The pooled ghost of a part of the world that is not there yet.
class IslandPreview : public Services::Assets::AssetInstance<>
{
public:
    static void Describe(Type<IslandPreview>& type)
    {
        type.Field("_targetMaterial", &IslandPreview::_targetMaterial).Field("_offset", &IslandPreview::_offset);
    }

    Vector3 Offset() const { return _offset; }

    void Release()
    {
        GetGameObject().SetActive(false);
        ReleaseInstance();
    }

private:
    const Material* _targetMaterial = nullptr;
    Vector3 _offset;
};

} // namespace Implementations::Arcade
