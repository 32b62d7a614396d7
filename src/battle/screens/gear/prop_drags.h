#pragma once

#include "battle/loadout/develop_model.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events.h"

namespace fendrake {

/// Puts its object back on its anchor whenever a drag of it ends.
class PropMove : public Component {
    void Start() override;
};

/// A prop that the player moves among objects tagged "cell". It changes places with an "item" that is in the way, and
/// from anywhere else goes back.
class PropItem : public Component, public ui::BeginDragHandler, public ui::DragHandler, public ui::EndDragHandler {
public:
    void SetData(fendrake::Prop& shown, int slot);

    void OnBeginDrag(ui::PointerEventData& event) override;
    void OnDrag(ui::PointerEventData& event) override;
    void OnEndDrag(ui::PointerEventData& event) override;

    Ref<fendrake::Prop> Prop;
    int ID = 0;

private:
    /// Empty when the pointer is over neither a cell nor what one holds.
    Ref<SceneObject> CellUnder(const ui::PointerEventData& event) const;

    /// From the pointer to the object, in the world.
    Vec2 dis{};
};

}  // namespace fendrake
