#pragma once

#include "app/windows/view.h"
#include "engine/ui/scroll_view.h"

namespace fendrake {

/// A sideways scroll view that comes to rest with an item in its middle: once it is let go and has slowed down, or
/// at once when it has been pulled too far, even while it is still held.
class CenterOnScroll : public ui::ScrollView {
public:
    /// It starts as `Dragging`. After a cancelled snap only a drag, the wheel or a pull too far snaps it again.
    enum class SnapState { Dragging, Released, Snapping, Cancelled };

    void OnBeginDrag(ui::PointerEventData& event) override;
    void OnEndDrag(ui::PointerEventData& event) override;
    void OnScroll(ui::PointerEventData& event) override;
    Ref<SceneObject> GetCloseItem() const;
    SnapState State() const { return state; }

    Multicast<> OnMoveBegin;
    /// With the name of the item.
    Multicast<const std::string&> OnMoveEnd;

private:
    void LateUpdate() override;
    /// Whatever sets the content's place, but the snap itself, ends a snap.
    void SetContentAnchoredPosition(Vec2 position) override;
    bool IsTooFar() const;
    void Loosen();
    void Snap();

    SnapState state = SnapState::Dragging;
};

/// An item of such a view. It turns a page, to the ear, as it passes the middle of the screen.
class CentredItem : public View {
protected:
    /// When it is filled anew, it has leapt rather than passed.
    void ForgetPosition() { lastX = 0; }
    void Update() override;

private:
    float lastX = 0;
};

/// A list whose items shrink away from its middle, and of which the one nearest the middle is the selected one.
class CentredList : public View {
public:
    static void Describe(Type<CentredList>& type);

protected:
    /// Empty while the list is.
    Ref<SceneObject> NearestItem() const;
    /// Every frame.
    virtual void ShowSelected(SceneObject& item) = 0;

private:
    void LateUpdate() override;

    /// The parent of the items.
    Ref<SceneObject> Rect;
    Vec3 MinScale{1};
};

}  // namespace fendrake
