#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Rendering/Texture.h"

namespace Engine
{

/// An SVG file under `content/sprites/`, rasterised when first drawn, at the size it is drawn.
class Sprite : public Asset
{
public:
    static void Describe(Type<Sprite>& type);

    /// The `width` and `height` of the `<svg>` element, or those of its `viewBox`.
    Vector2 Size() const { return _size; }
    /// Left, bottom, right and top edges that slicing does not stretch, in the units of `Size`. They are written on
    /// the `<svg>` element as `data-border="24"` or `data-border="24 30 24 24"`.
    Vector4 Border() const { return _border; }

    /// The picture with about `scale` pixels to a unit of `Size`. Ask only while drawing, and each time.
    TextureRegion Region(float scale) const;
    /// The same, sharp enough to be stretched over that many pixels.
    TextureRegion Region(Vector2 pixels) const;
    /// At those fractions of the picture from its bottom left; 0 outside it.
    float AlphaAt(Vector2 fraction) const;

private:
    void OnLoaded() override;

    std::string _svg;
    Vector2 _size;
    Vector4 _border;
    mutable std::vector<std::pair<int, TextureRegion>> _regionsByStep;
    mutable int _atlasGeneration = 0;
    mutable std::vector<uint8_t> _alpha;
    mutable glm::ivec2 _alphaSize{0, 0};
};

} // namespace Engine
