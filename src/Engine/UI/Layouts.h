#pragma once

#include "Engine/UI/Alignment.h"
#include "Engine/UI/RectTransform.h"

namespace Engine
{

/// Places the active children of its object that have a `RectTransform`.
class LayoutGroup : public UIElement
{
public:
    static void Describe(Type<LayoutGroup>& type);

protected:
    /// Where a block of children of that size goes.
    Rect BlockRect(Vector2 size) const;
    Vector2 InnerSize() const { return LocalRect().Size() - 2.0f * _padding; }
    void FitTo(int axis, float length) const;

    Vector2 _padding; ///< At each side, and at the top and the bottom.
    Alignment _align = Alignment::Center;
    bool _fit = false; ///< The rectangle grows and shrinks with the children.
};

/// Children one after another, each at its own size.
class LineLayout : public LayoutGroup
{
public:
    static void Describe(Type<LineLayout>& type);

    void Measure() override;
    void Arrange() override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    float Length() const;

    int _axis;
    float _spacing = 0;
    bool _expand = false; ///< The children share the length equally instead.
};

class RowLayout : public LineLayout
{
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout
{
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Children in equal cells, row by row from the top left.
class GridLayout : public LayoutGroup
{
public:
    static void Describe(Type<GridLayout>& type);

    Vector2 CellSize() const { return _cellSize; }
    Vector2 Spacing() const { return _spacing; }

    void Measure() override;
    void Arrange() override;

private:
    Vector2 BlockSize() const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    int _columns = 3;
};

} // namespace Engine
