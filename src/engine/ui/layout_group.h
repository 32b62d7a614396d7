#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/layout.h"

namespace engine::ui {

/// Marks a child that its parent's layout leaves alone.
class IgnoreLayout : public Component {};

/// Places its object's active children, each at its own size. It works again when they, their sizes or its own change.
class LayoutGroup : public LayoutController, public Measurable {
public:
    static void Describe(Type<LayoutGroup>& type);

    bool Refresh() override;
    Vec2 PreferredSize(Vec2 limit) override;
    /// Call this after changing a field.
    void Invalidate() { arrangedFor.clear(); }

    /// Left, top, right and bottom.
    Vec4 padding{};
    Vec2 spacing{};
    Alignment align = Alignment::Center;

protected:
    /// Places the children in `room`, and returns the size that they cover.
    virtual Vec2 Arrange(const std::vector<SceneObject*>& children, const Rect& room) = 0;

    /// The top left corner of a block of that size, aligned in `room`.
    Vec2 AlignedCorner(const Rect& room, Vec2 size) const;
    static void Place(SceneObject& child, Vec2 topLeft);

private:
    bool IsUpToDate() const;

    std::uint32_t structure = 0;
    /// The sizes of the children and then of the object itself, as the last arrangement left them.
    std::vector<Vec2> arrangedFor;
    Vec2 covered{};
};

/// Children in a row or a column.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

    /// Divides the line's length evenly among the children.
    bool share = false;
    /// Makes each child as broad as the line.
    bool stretch = false;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    Vec2 Arrange(const std::vector<SceneObject*>& children, const Rect& room) override;

    int axis;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Children in equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    Vec2 cellSize{200, 200};
    /// 0 is as many as fit.
    int columns = 0;

private:
    Vec2 Arrange(const std::vector<SceneObject*>& children, const Rect& room) override;
};

}  // namespace engine::ui
