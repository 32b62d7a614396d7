#pragma once

#include "app/config/shop_tables.h"
#include "app/model/model.h"
#include "app/model/trigger_value.h"

namespace fendrake {

class Prop;

/// A snack on the table, or on its way there.
class Element : public Entity, public std::enable_shared_from_this<Element> {
public:
    /// A Selling element is on a shelf, and keeps its table slot too. Nothing enters Launching.
    NAMED_MEMBER_ENUM_SAVED_AS("Element+State", State, Selling, Idle, Boxing, Launching);
    /// Chooses the picture of its box.
    NAMED_MEMBER_ENUM(SourceType, Normal, Buy, Reward);
    NAMED_MEMBER_ENUM(PropType, None = -1, SubWeapon = 100, AdditionalTank, Shield, FiringRateUp, PowerUp,
                      SpreadBullet);

    static void Describe(Type<Element>& type);
    static std::shared_ptr<Element> Make(int level, State state, SourceType source = SourceType::Normal);

    int Level() const { return level; }
    void SetLevel(int value);
    State state() const { return _state; }
    /// A change restarts Timer, and is announced as OnElementStateUpdate.
    void SetState(State value);
    /// Empty for a level that the table lacks.
    Ref<const ElementValueEx> Vo() const { return GetRow<ElemtValueCfg>(level); }

    void OnLoaded() override;

    SourceType sourceType = SourceType::Normal;
    /// Seconds: left until the box opens, or spent idle.
    double Timer = 0;
    /// What it takes into battle.
    std::vector<Ref<Prop>> Props;
    // For views to subscribe to; they follow the state and the level.
    TriggerValue<State> stateTrigger;
    TriggerValue<int> levelTrigger;

private:
    State _state = State::Selling;
    int level = 0;
};

/// The level of the last snack.
int LastElementLevel();

}  // namespace fendrake
