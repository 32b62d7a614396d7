#pragma once

#include <deque>

#include "app/scene/transform_extend.h"

namespace engine::ui {
class ScrollView;
}

namespace fendrake {

/// A list of any length made of just enough entries to fill its view: one that leaves at one end is filled again and
/// comes in at the other. The content's pivot must lie on the middle of its top edge, or of its left one.
class ScrollLoop : public Component {
public:
    NAMED_MEMBER_ENUM(Axis, Horizontal, Vertical);

    static void Describe(Type<ScrollLoop>& type);

    /// Keeps the scroll position. `filler` is called again whenever an entry comes into view, so tie it to its
    /// receiver.
    void InitChilds(int count, Ref<SceneObject> original, GridSetter filler);
    /// Scrolls a line to the middle of the view: the entry's own, or with several entries a line and an entry past
    /// its line's first, the next. A vertical list stops at its ends.
    void SetIndex(int index);

    int ItemCount() const { return itemCount; }
    /// The first line in view, and the last that may be.
    int StartIndex() const;
    int EndIndex() const { return GetMaxIndex(StartIndex()); }
    int GetMaxIndex(int first) const { return first + OneLineCacheCount() - 1; }
    bool IsInner(int index) const { return index >= StartIndex() && index <= EndIndex(); }

    Ref<ui::ScrollView> scrollRect;
    Ref<SceneObject> gridRect;
    Vec2 spacing{};
    Axis axis = Axis::Vertical;
    /// Entries side by side across the scrolling direction.
    int lineCount = 1;

    void LateUpdate() override;

private:
    bool IsVertical() const { return axis == Axis::Vertical; }
    float Along(Vec2 size) const { return IsVertical() ? size.y : size.x; }
    float ViewLength() const;
    int LineSize() const { return (itemCount + lineCount - 1) / lineCount; }
    int OneLineCacheCount() const;
    int TotleCacheCount() const { return std::min(lineCount * OneLineCacheCount(), itemCount); }
    int FirstNeeded() const { return Clamp(StartIndex() * lineCount, 0, itemCount - TotleCacheCount()); }

    void UpdateChilds();
    void MoveToEnd();
    void MoveToBegin();
    void SetItemPos(SceneObject& entry, int index);

    Ref<SceneObject> itemTemplate;
    GridSetter action;
    int itemCount = 0;
    /// With the spacing.
    Vec2 itemSize{};
    /// They show the indexes from `firstShown` on.
    std::deque<Ref<SceneObject>> entries;
    int firstShown = 0;
};

/// Shows an arrow at each end of a list beyond which there is more.
class ScrollLoopArrow : public Component {
public:
    static void Describe(Type<ScrollLoopArrow>& type);

    void Update() override;

private:
    Ref<ScrollLoop> scrollLoop;
    Ref<SceneObject> left;
    Ref<SceneObject> right;
};

}  // namespace fendrake
