#pragma once

#include "Engine/UI/Graphic.h"

#include <optional>

namespace Engine
{

class Camera;
class Material;
class Sprite;

enum class FillMethod
{
    None,
    Horizontal, ///< From the left.
    Radial      ///< Clockwise from the top.
};

/// A sprite, what a camera sees, or with neither a plain rectangle. A sprite with a border is sliced.
class Image : public Graphic
{
public:
    static void Describe(Type<Image>& type);

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// The material's colour multiplies the image's own. Its "_Color" set here stands for it in this image alone; any
    /// other name throws.
    const Material* GetMaterial() const { return _material; }
    void SetMaterial(const Material* material) { _material = material; }
    void SetMaterialColor(std::string_view name, Color value);
    /// The image's colour times its material's.
    Color DrawnColor() const;

    /// Touches pass through where the sprite's alpha is below this.
    void SetAlphaHitTestThreshold(float threshold) { _alphaHitTestThreshold = threshold; }

    bool IsSolidAt(const Rect& rect, Vector2 point) const override;
    void Paint(UIPainter& painter, const Rect& rect) const override;

private:
    struct Slices;

    Slices Slice(Rect rect) const;
    void ApplyFill(Slices& slices) const;

    const Sprite* _sprite = nullptr;
    const Material* _material = nullptr;
    std::optional<Color> _materialColor;
    Ref<Camera> _camera;
    float _borderScale = 1;
    bool _keepAspect = false;
    FillMethod _fill = FillMethod::None;
    float _fillAmount = 1;
    float _alphaHitTestThreshold = 0;
};

} // namespace Engine
