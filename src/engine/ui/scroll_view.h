#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/raycaster.h"

namespace engine::ui {

class Scrollbar;

/// What happens at the content's ends: it can be pulled past them and springs back, it stops, or it has none.
NAMED_ENUM(Movement, Elastic, Clamped, Unrestricted);

/// Moves its content by dragging and the wheel, in real time. The content's parent is the view, and usually has a Clip.
class ScrollView : public Component,
                   public PointerTarget,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    SceneObject& Viewport() const { return *content->Parent(); }
    /// 0 with the content's left or bottom end in view, 1 with its right or top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    void StopMovement() { velocity = wheelTravel = {}; }
    bool IsDragging() const { return dragging; }

    Rect HitRect() const override { return Owner().LocalRect(); }
    void OnInitializePotentialDrag(PointerEventData& /*event*/) override { StopMovement(); }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& /*event*/) override { dragging = false; }
    void OnScroll(PointerEventData& event) override;

    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// The share of its speed that the content still has a second after being let go.
    float decelerationRate = 0.135f;
    /// Pixels for each notch of the wheel.
    float scrollSensitivity = 160;
    /// Follows the vertical position, or the horizontal one if it lies that way.
    Ref<Scrollbar> scrollbar;
    /// Pixels a second.
    Vec2 velocity{};
    ActionEvent<Vec2> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Every move that the view itself gives its content: a drag, coasting, the wheel or a new normalized position.
    virtual void SetContentAnchoredPosition(Vec2 position);

private:
    /// The anchored positions of the content at which it fills the view.
    Rect Range() const;
    Vec2 Overshoot(Vec2 position) const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    void SetNormalizedPosition(int axis, float value);
    void OnScrollbarMoved(float value);
    void Coast(float seconds);
    void UpdateScrollbar();

    bool dragging = false;
    Vec2 dragStart{};
    Vec2 contentAtDragStart{};
    Vec2 lastPosition{};
    /// What the wheel has asked for and the content has yet to cover.
    Vec2 wheelTravel{};
};

}  // namespace engine::ui
