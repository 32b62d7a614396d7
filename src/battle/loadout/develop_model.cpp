/*
 * Keeps the saved state of the workshop's props and answers which prop sits in which cell. No list
 * of cells exists: each prop carries its cell in Install, and lookups scan all props for it. The
 * constructor fills keys 1 to kPropCount, which lets GetProp fall back on key 1.
 */
#include "battle/loadout/develop_model.h"

namespace fendrake {
namespace {

/// A prop in a cell has come no further than any other developed one.
Prop::PropState StageOf(const Prop& prop) {
    // Relies on the order of PropState: Using is cut down to UnLock, and the earlier states stay
    // as they are.
    return std::min(prop.state.Value(), Prop::PropState::UnLock);
}

}  // namespace

void Prop::Describe(Type<Prop>& type) {
    type.SavedAs("Prop");
    type.Extends<Entity>().Saved("key", &Prop::Key).Saved("state", &Prop::state).Saved("time", &Prop::Time);
    type.Saved("addtime", &Prop::AddTime).Saved("install", &Prop::Install).Saved("isused", &Prop::IsUsed);
}

void DevelopModel::Describe(Type<DevelopModel>& type) {
    type.SavedAs("DevelopModel");
    type.Extends<Model>().Saved("props", &DevelopModel::EquiProps).Saved("proplock", &DevelopModel::proplock);
    type.Saved("clickcount", &DevelopModel::ClickCount);
}

DevelopModel::DevelopModel() {
    for (int key = 1; key <= kPropCount; ++key) {
        EquiProps[key] = std::make_shared<Prop>();
        EquiProps[key]->Key = key;
    }
}

std::vector<Ref<Prop>> DevelopModel::GetAllPorps() const {
    std::vector<Ref<Prop>> props;
    for (const auto& [key, prop] : EquiProps) {
        props.emplace_back(*prop);
    }
    return props;
}

Ref<Prop> DevelopModel::GetProp() const {
    // Pairs compare the stage first and the unlock level only on a tie. Of two developed props
    // with unlock levels 3 and 5, the second wins even if the first is in a cell. A prop without a
    // row counts as level 0.
    const auto rank = [](const Prop& prop) {
        return std::pair(StageOf(prop), prop.Propvalue() ? prop.Propvalue()->UnLockLevel : 0);
    };
    Ref<Prop> featured;
    for (const auto& [key, prop] : EquiProps) {
        // With >=, the later prop in the map wins a full tie.
        if (StageOf(*prop) != Prop::PropState::Lock && (!featured || rank(*prop) >= rank(*featured))) {
            featured = *prop;
        }
    }
    return featured ? featured : AddProps(1);
}

// Cell 0 would match a prop that is in no cell, which is why GetProp(cell) answers 0 itself.
Ref<Prop> DevelopModel::FindUsePorp(int cell) const {
    const auto found =
        std::ranges::find(EquiProps, cell, [](const auto& entry) { return entry.second->Install.Value(); });
    return found == EquiProps.end() ? nullptr : found->second.get();
}

std::vector<Ref<Prop>> DevelopModel::GetOtherProps(int cell) const {
    std::vector<Ref<Prop>> props = GetAllPorps();
    std::erase_if(props, [cell](const Ref<Prop>& prop) { return prop->Install == 0 || prop->Install == cell; });
    return props;
}

// Goes back further than Development::Remove, which leaves the prop developed. An empty cell
// changes nothing.
void DevelopModel::UnloadProp(int cell) {
    if (const Ref<Prop> prop = GetProp(cell)) {
        prop->state = Prop::PropState::UnDevelop;
        prop->Install = 0;
    }
}

}  // namespace fendrake
