#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/ui/events.h"

namespace fendrake {

/// Makes its object follow the finger, and on release hands it to the front IDropable under the finger.
class Dragable : public GameBehaviour, public ui::BeginDragHandler, public ui::DragHandler, public ui::EndDragHandler {
public:
    static void Describe(Type<Dragable>& type);

    bool IsDraging() const { return dragging; }
    /// Ends a drag without a drop. Being switched off does that too.
    void CancelDrag();

    void OnBeginDrag(ui::PointerEventData& event) override;
    void OnDrag(ui::PointerEventData& event) override;
    void OnEndDrag(ui::PointerEventData& event) override;

    bool active = true;
    /// Times the length of a frame, the share of the gap to the finger that the frame closes.
    float speed = 20;
    Multicast<> onBeginDrag;
    /// Ahead of the drop.
    Multicast<> onEndDrag;

protected:
    void Update() override;
    void OnDisable() override;

    virtual void Lift(ui::PointerEventData& event) = 0;
    virtual void PutDown() = 0;
    /// After the drop, if there was one.
    virtual void Finish() {}
    virtual SceneObject& Payload() const { return Owner(); }

private:
    void Release();
    void Drop(ui::PointerEventData& event) const;

    bool dragging = false;
    /// In the world; nothing until the finger has moved.
    std::optional<Vec2> curpos;
};

/// For a part of the interface.
class DragableComponent : public Dragable {
public:
    static void Describe(Type<DragableComponent>& type);

    /// The pointer of the drag in progress, whoever's it is; otherwise empty.
    static Ref<ui::PointerEventData> currentEventData();

    void OnCreate() override;

    /// What drop targets are given, in place of this component's object.
    Ref<SceneObject> owner;
    bool resetPosOnDrop = false;

private:
    void Lift(ui::PointerEventData& event) override;
    void PutDown() override;
    void Finish() override;
    SceneObject& Payload() const override { return owner ? *owner : Owner(); }

    Vec3 orginPos{};
};

/// For sprites in the world, which are drawn over all others while they are dragged.
class SpriteRenderDragable : public Dragable {
    void Lift(ui::PointerEventData& event) override;
    void PutDown() override;
};

}  // namespace fendrake
