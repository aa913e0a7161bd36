/*
 * Paints a sprite, a camera's picture or a plain rectangle, whole, sliced by its border or partly
 * filled. `Slice` turns the rectangle into four lines on each axis, paired with fractions of the
 * picture; `Paint` shortens them for a horizontal fill and draws the cells between them. The touch
 * test uses the same slices to find the sprite's alpha under a point, so the two agree on where
 * the picture lies.
 */
#include "Engine/UI/Image.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/UIPainter.h"

namespace Engine
{

/// The four lines on each axis that cut the image into nine, and where they lie in the picture.
struct Image::Slices
{
    // From the lower to the upper edge, in the units of the rectangle; the outer two are the edges
    // themselves.
    std::array<Vector2, 4> points;
    // By default the lines coincide in pairs, so the border cells are empty and the middle one
    // takes the whole picture.
    std::array<Vector2, 4> fractions{{{0, 0}, {0, 0}, {1, 1}, {1, 1}}};
    float borderScale = 0; ///< 0 when it is not sliced.

    Rect Bounds() const { return {points[0], points[3]}; }

    float FractionAt(float position, int axis) const
    {
        // With points at 0, 10, 90 and 100 and fractions 0, 0.25, 0.75 and 1, position 95 is in
        // the last cell, half way, and gives 0.875.
        size_t cell = 0;
        while (cell < 2 && position >= points[cell + 1][axis])
            ++cell;
        return Lerp(fractions[cell][axis], fractions[cell + 1][axis],
                    InverseLerp(points[cell][axis], points[cell + 1][axis], position));
    }
};

void Image::Describe(Type<Image>& type)
{
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("camera", &Image::_camera)
        .Field("borderScale", &Image::_borderScale)
        .Field("keepAspect", &Image::_keepAspect)
        .Field("fill", &Image::_fill)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("alphaHitTestThreshold", &Image::_alphaHitTestThreshold);
}

void Image::SetMaterialColor(std::string_view name, Color value)
{
    if (name != "_Color")
        throw std::invalid_argument(fmt::format("Images have no colour '{}'", name));
    _materialColor = value;
}

Color Image::DrawnColor() const
{
    const Color own = GetColor();
    // A colour set by `SetMaterialColor` replaces the material's and stays when the material is
    // exchanged.
    const Color tint = _materialColor.value_or(_material != nullptr ? _material->color : Color());
    return {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
}

bool Image::IsSolidAt(const Rect& rect, Vector2 point) const
{
    if (_alphaHitTestThreshold <= 0 || _sprite == nullptr)
        return true;
    // A point beside a picture that keeps its aspect is not solid. The fill plays no part, so the
    // unfilled part takes touches too.
    const Slices slices = Slice(rect);
    return slices.Bounds().Contains(point) &&
           _sprite->AlphaAt({slices.FractionAt(point.x, 0), slices.FractionAt(point.y, 1)}) >= _alphaHitTestThreshold;
}

void Image::Paint(UIPainter& painter, const Rect& rect) const
{
    // An image whose camera is gone or off draws nothing, instead of falling back to its sprite.
    const bool cameraIsOff = _camera.IsExpired() || (_camera && !_camera->IsActiveAndEnabled());
    if (rect.IsEmpty() || cameraIsOff)
        return;

    Slices slices = Slice(rect);
    // A camera goes before a sprite. A border scale above 0 implies a sprite, and with neither
    // source the region stays at its default.
    TextureRegion region;
    if (_camera)
        region = _camera->TargetRegion();
    else if (slices.borderScale > 0)
        region = _sprite->Region(slices.borderScale * painter.PixelsPerUnit());
    else if (_sprite != nullptr)
        region = _sprite->Region(slices.Bounds().Size() * painter.PixelsPerUnit());

    // A sector spans the whole bounds, so borders are not kept in a radial fill.
    if (_fill == FillMethod::Radial)
    {
        painter.AddSector(slices.Bounds(), DrawnColor(), region, _fillAmount);
        return;
    }
    if (_fill == FillMethod::Horizontal)
        ApplyFill(slices);

    // Cell 5 is column 2, row 1: the right end of the middle row. Fractions are of the picture, so
    // they are mapped through the region's own part of the texture.
    for (size_t cell = 0; cell < 9; ++cell)
    {
        const auto cellOf = [column = cell % 3, row = cell / 3](const std::array<Vector2, 4>& lines)
        { return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}}; };
        const Rect part = cellOf(slices.fractions);
        painter.AddRect(cellOf(slices.points), DrawnColor(),
                        {region.texture, {region.uv.At(part.min), region.uv.At(part.max)}, region.isOpaque});
    }
}

Image::Slices Image::Slice(Rect rect) const
{
    if (_keepAspect && (_camera || _sprite != nullptr))
    {
        const Vector2 shape = _camera ? _camera->PixelSize() : _sprite->Size();
        // A 200 by 100 picture in a square of 300 has room for 1.5 and 3 times its size; the
        // smaller makes it 300 by 150, centred.
        const Vector2 room = rect.Size() / shape;
        const Vector2 half = shape * std::min(room.x, room.y) * 0.5f;
        rect = {rect.Center() - half, rect.Center() + half};
    }

    Slices slices{.points = {rect.min, rect.min, rect.max, rect.max}};
    if (_camera || _sprite == nullptr || _sprite->Border() == Vector4())
        return slices;

    const Vector4 border = _sprite->Border();
    // x and y are the border at the lower edges, z and w at the upper.
    const Vector2 low(border.x, border.y);
    const Vector2 high(border.z, border.w);
    // Borders that do not fit shrink on both axes alike, which keeps corners round.
    const Vector2 room = rect.Size() / glm::max(low + high, Vector2(1));
    // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, leaving no middle. The 1
    // above guards the division on an axis without a border.
    slices.borderScale = std::min({_borderScale, room.x, room.y});
    slices.points[1] += low * slices.borderScale;
    slices.points[2] -= high * slices.borderScale;
    // Taken from the unscaled border, since shrinking it on screen does not change which part of
    // the picture it shows.
    slices.fractions[1] = low / _sprite->Size();
    slices.fractions[2] = 1.0f - high / _sprite->Size();
    return slices;
}

/// A plain picture is cut off; a sliced one gets shorter and keeps both its ends.
void Image::ApplyFill(Slices& slices) const
{
    auto& points = slices.points;
    const float length = (points[3].x - points[0].x) * _fillAmount;
    const float low = points[1].x - points[0].x;
    const float high = points[3].x - points[2].x;
    // With lines at 0, 20, 80 and 100, a fill of 0.3 leaves 30 for borders of 40, so they shrink
    // by 0.75 and the lines become 0, 15, 15 and 30. Without borders the sum is 0 and nothing is
    // divided.
    const float squeeze = low + high > length ? length / (low + high) : 1;

    points[1].x = points[0].x + low * squeeze;
    points[3].x = points[0].x + length;
    // Measured back from the new right end, so that line must move first.
    points[2].x = points[3].x - high * squeeze;
    // The picture is cut at the same share as the rectangle. The last fraction may stay at 1,
    // because its cell has no width.
    if (slices.borderScale == 0)
        slices.fractions[2].x = _fillAmount;
}

} // namespace Engine
