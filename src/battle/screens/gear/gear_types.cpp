/*
 * Adds the component types of the gear screens to the registry that the caller passes in, split
 * over two calls that differ only in the types they name.
 */
#include "battle/screens/gear/gear_types.h"

#include "battle/screens/gear/develop_up_view.h"
#include "battle/screens/gear/equip_cells.h"
#include "battle/screens/gear/equip_sub_view.h"
#include "battle/screens/gear/equipment_view.h"
#include "battle/screens/gear/prop_drags.h"
#include "battle/screens/gear/prop_ui.h"
#include "battle/screens/gear/prop_view.h"
#include "engine/reflect/type_registry.h"

namespace fendrake {

void RegisterGearTypes(TypeRegistry& registry) {
    registry.Add<EquipmentView, EquipSubView, EuqipItemView, EquipSlotView, EquipItemView, PropUI, MainPropUIManager>();
    // PropMove and PropItem are listed too, although they declare no Describe of their own.
    registry.Add<PropView, PropItemView, EquipCellView, DevelopUpView, DevelopView, PropMove, PropItem>();
}

}  // namespace fendrake
