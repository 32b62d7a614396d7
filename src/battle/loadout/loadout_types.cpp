/*
 * Hands this area's models and records to the registry that the caller passes in, in two batches,
 * and keeps no state of its own.
 */
#include "battle/loadout/loadout_types.h"

#include "battle/loadout/develop_model.h"
#include "battle/loadout/level_model.h"
#include "battle/loadout/prop_controller.h"
#include "battle/missions/task_model.h"
#include "engine/reflect/type_registry.h"

namespace fendrake {

void RegisterLoadoutTypes(TypeRegistry& registry) {
    registry.Add<LevelModel, Volleron::TaskModel, DevelopModel, Prop>();
    registry.Add<Equipment, EquipmentSetting, PropModel, PropInfo, PropSlot>();
}

}  // namespace fendrake
