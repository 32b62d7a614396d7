#pragma once

#include "app/config/battle_tables.h"
#include "app/model/model.h"
#include "app/model/trigger_value.h"

namespace fendrake {

/// One of the workshop's props, which is developed over real time and then placed in a cell.
class Prop : public Entity {
public:
    /// UnDevelop may be developed, UnLock has been, and Using is in a cell.
    NAMED_MEMBER_ENUM(PropState, Lock, UnDevelop, Developing, UnLock, Using);

    static void Describe(Type<Prop>& type);

    /// Its row; empty when the table has none.
    Ref<const PropValueEx> Propvalue() const { return GetRow<PropValueCfg>(Key); }

    TriggerValue<int> Key;
    TriggerValue<PropState> state;
    /// When the development ends, by the device's clock.
    TriggerValue<DateTime> Time;
    /// The seconds that videos have taken off that.
    TriggerValue<int> AddTime;
    /// The cell that holds it; 0 is none.
    TriggerValue<int> Install;
    /// Whether it has ever been in a cell.
    TriggerValue<bool> IsUsed;
};

/// The workshop: twelve props, and the cells that they go into.
class DevelopModel : public Model {
public:
    static constexpr int kPropCount = 12;

    static void Describe(Type<DevelopModel>& type);

    DevelopModel();

    const OrderedMap<int, std::shared_ptr<Prop>>& GetProps() const { return EquiProps; }
    std::vector<Ref<Prop>> GetAllPorps() const;
    /// The prop with that key. Throws when there is none.
    Prop& AddProps(int key) const { return *EquiProps.at(key); }
    static Ref<const PropValueEx> GetValue(int key) { return GetRow<PropValueCfg>(key); }

    /// The prop that the window shows first: the most advanced of those that have come furthest.
    Ref<Prop> GetProp() const;
    /// The prop in that cell, if any.
    Ref<Prop> GetProp(int cell) const { return cell == 0 ? nullptr : FindUsePorp(cell); }
    Ref<Prop> FindUsePorp(int cell) const;
    /// The props in all cells but that one.
    std::vector<Ref<Prop>> GetOtherProps(int cell) const;
    /// Takes the prop out of that cell, and undoes its development.
    void UnloadProp(int cell);

    /// Whether all cells are open, rather than only the first.
    bool GetLock() const { return proplock; }
    void LockEquip() { proplock = true; }

    OrderedMap<int, std::shared_ptr<Prop>> EquiProps;
    bool proplock = false;
    /// Taps on locked cells.
    int ClickCount = 0;
};

}  // namespace fendrake
