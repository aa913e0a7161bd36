/*
 * Places active children in a line or a grid. Measure, for a group that fits its children, sets
 * the group's own size from theirs; Arrange then sizes or positions the children inside the
 * padding. Both go through the children in the same order and with the same filter, so counts,
 * lengths and cell indices agree. As y grows upwards, columns and grid rows advance by negative
 * steps.
 */
#include "Engine/UI/Layouts.h"

#include "Engine/Content/Type.h"

namespace Engine
{

namespace
{

template <class Visitor>
void ForEachItem(const Component& layout, const Visitor& visit)
{
    for (const auto& child : layout.GetGameObject().Children())
    {
        if (RectTransform* item = child->IsActiveSelf() ? RectTransformOf(*child) : nullptr)
            visit(*item);
    }
}

int CountItems(const Component& layout)
{
    int count = 0;
    ForEachItem(layout, [&](const RectTransform&) { ++count; });
    return count;
}

void SetLength(RectTransform& rect, int axis, float length)
{
    Vector2 size = rect.Size();
    size[axis] = length;
    rect.SetSize(size);
}

void PutTopLeftAt(const RectTransform& item, Vector2 corner)
{
    Transform& transform = item.GetTransform();
    // The position is that of the item's pivot, so the offset of its top left corner from the
    // pivot is taken off.
    transform.SetLocalPosition({corner - item.LocalRect().At({0, 1}), transform.LocalPosition().z});
}

} // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type)
{
    type.Field("padding", &LayoutGroup::_padding).Field("align", &LayoutGroup::_align).Field("fit", &LayoutGroup::_fit);
}

Rect LayoutGroup::BlockRect(Vector2 size) const
{
    // The free space is shared out by the alignment: a block 200 wide in an inner width of 300
    // starts 50 in when centred.
    const Vector2 min = LocalRect().min + _padding + (InnerSize() - size) * FractionOf(_align);
    return {min, min + size};
}

void LayoutGroup::FitTo(int axis, float length) const
{
    if (RectTransform* rect = RectTransformOf(GetGameObject()))
        SetLength(*rect, axis, length + 2 * _padding[axis]);
}

void LineLayout::Describe(Type<LineLayout>& type)
{
    type.Base<LayoutGroup>().Field("spacing", &LineLayout::_spacing).Field("expand", &LineLayout::_expand);
}

void LineLayout::Measure()
{
    if (_fit)
        FitTo(_axis, Length());
}

void LineLayout::Arrange()
{
    if (const auto count = static_cast<float>(CountItems(*this)); _expand && count > 0)
    {
        // Spacing lies between items only: three items in 320 with a spacing of 10 get (320 - 20)
        // / 3 = 100 each.
        const float share = (InnerSize()[_axis] - _spacing * (count - 1)) / count;
        ForEachItem(*this, [&](RectTransform& item) { SetLength(item, _axis, share); });
    }

    // Summed after the expansion above, which changes the items' lengths.
    const float length = Length();
    const float direction = _axis == 0 ? 1 : -1;
    float used = 0;
    ForEachItem(*this,
                [&](const RectTransform& item)
                {
                    Vector2 block = item.Size();
                    // Along the axis the whole line is aligned as one block, so its length stands
                    // in for the item's own; across the axis each item is aligned by its own size.
                    const float own = std::exchange(block[_axis], length);
                    Vector2 corner = BlockRect(block).At({0, 1});
                    corner[_axis] += used * direction;
                    PutTopLeftAt(item, corner);
                    used += own + _spacing;
                });
}

float LineLayout::Length() const
{
    // Starting one spacing short cancels the one added after the last item.
    float length = -_spacing;
    ForEachItem(*this, [&](const RectTransform& item) { length += item.Size()[_axis] + _spacing; });
    return std::max(length, 0.0f);
}

void GridLayout::Describe(Type<GridLayout>& type)
{
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::_columns)
        .Check([](const GridLayout& grid) { return grid._columns > 0; }, "a grid needs at least one column");
}

void GridLayout::Measure()
{
    if (_fit)
        FitTo(1, BlockSize().y);
}

void GridLayout::Arrange()
{
    const Vector2 first = BlockRect(BlockSize()).At({0, 1});
    int index = 0;
    ForEachItem(*this,
                [&](RectTransform& item)
                {
                    // With three columns, index 4 becomes (1, -1): one cell to the right and one
                    // down.
                    const glm::ivec2 cell(index % _columns, -(index / _columns));
                    item.SetSize(_cellSize);
                    PutTopLeftAt(item, first + Vector2(cell) * (_cellSize + _spacing));
                    ++index;
                });
}

Vector2 GridLayout::BlockSize() const
{
    // Rounds up, so 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (CountItems(*this) + _columns - 1) / _columns;
    return glm::max(Vector2(_columns, rows) * (_cellSize + _spacing) - _spacing, Vector2());
}

} // namespace Engine
