/*
 * Keeps the player's choice of equipment in the shared PropModel and turns it into battle props.
 * GetProp makes a record when it is first asked for and joins it to its catalogue entry, and the
 * lists, the current bullet and the battle props are all built from it. The current bullet decides
 * which other equipment is on offer, so changing it can empty slots. The methods write to the
 * model first and dispatch events afterwards, so that listeners find the new state.
 */
#include "battle/loadout/prop_controller.h"

#include "app/events/events.h"
#include "app/events/task_event.h"
#include "services/analytics/analysis_manager.h"
#include "shop/purse/state_controller.h"

namespace fendrake {
namespace {

PropModel& Props() {
    return GetModel<PropModel>();
}

// Shared by EquipWeapon, Install and UnInstall, so that a change of bullet and a change of slot
// send the same three events.
void AnnounceLoadout() {
    Dispatch(GameEvent::OnPropStateUpdate);
    Dispatch(GameEvent::EquipStateChanged);
    Dispatch(GameEvent::OnLaunchPlatformUpdate);
}

void ReportUpgrade(const PropInfo& prop) {
    Zanvo::AnalysisManager::Instance().Event(
        "EquipUnlock", {"Type", prop.setting->Name.key, "State", "UpGrade", "Level", prop.level.Value()});
}

}  // namespace

// On a new model bulletID is -1, so no bullet matches and the first one on offer is unlocked and
// equipped. The same happens when a saved bullet is no longer on offer.
void PropController::Init() {
    const std::vector<Ref<PropInfo>> bullets = GetProps(PropKind::Bullet);
    if (!bullets.empty() && std::ranges::count(bullets, GetCurrentBullet()) == 0) {
        bullets.front()->isLock = false;
        EquipWeapon(*bullets.front());
    }
    // Slots that came from a save are kept. Otherwise they are rebuilt as unlocked ones, and
    // clearing them first keeps a second Init from adding to those already there.
    if (!Props().isLoadData) {
        Props().slots.clear();
        for (int slot = 0; slot < kSlotCount; ++slot) {
            Props().slots.emplace_back(std::make_shared<PropSlot>())->islock = false;
        }
    }
}

Ref<PropInfo> PropController::GetProp(int id) {
    const auto& catalogue = EquipmentSetting::Ins()->allEquips;
    const auto entry = catalogue.find(id);
    if (entry == catalogue.end()) {
        return {};
    }
    // Indexing inserts an empty pointer for a new id, which is filled just below. The catalogue
    // check has to come first, or unknown ids would enter the saved map.
    std::shared_ptr<PropInfo>& record = Props().props[id];
    if (!record) {
        record = std::make_shared<PropInfo>(id);
    }
    const Ref<PropInfo> prop = *record;
    // The setting is not saved, so it is joined again on each call. The level is then held to the
    // catalogue's maximum: a saved 12 becomes 10 if the maximum is 10.
    prop->setting = entry->second;
    prop->level = std::min<int>(prop->level, prop->setting->MaxLevel());
    return prop;
}

std::vector<Ref<PropInfo>> PropController::GetProps(PropInfo::Type type) {
    std::vector<Ref<PropInfo>> props;
    for (const BulletEquipSetting& offer : EquipmentSetting::Ins()->equips) {
        // Bullets are gathered from every offer, the other kinds only from offers whose main
        // weapon is the current bullet. If no offer matches bulletID, those kinds give an empty
        // list.
        if (type == PropKind::Bullet || (offer.mainWeapon && offer.mainWeapon->ID == Props().bulletID)) {
            for (const Ref<Equipment>& equipment : offer.OfKind(type)) {
                props.push_back(GetProp(equipment->ID));
            }
        }
    }
    return props;
}

std::vector<Ref<PropInfo>> PropController::GetProps(std::initializer_list<PropInfo::Type> types) {
    std::vector<Ref<PropInfo>> props;
    for (const PropInfo::Type type : types) {
        std::ranges::copy(GetProps(type), std::back_inserter(props));
    }
    return props;
}

Ref<PropInfo> PropController::GetCurrentBullet() {
    return GetProp(Props().bulletID);
}

Ref<PropSlot> PropController::GetSlot(int id) const {
    // The signed size allows a plain comparison with id. A negative id or one past the end gives
    // null, which Install takes as a reason to do nothing.
    return id >= 0 && id < std::ssize(Props().slots) ? Props().slots[id].get() : nullptr;
}

bool PropController::IsPropUes(int id) const {
    return std::ranges::any_of(Props().slots, [id](const auto& slot) { return slot->propID == id; });
}

bool PropController::IsWarning() const {
    return std::ranges::any_of(Props().props, [](const auto& entry) {
        // Records that GetProp has not yet joined have no setting, which state() needs for a
        // locked one, so they are passed over.
        return entry.second->setting && entry.second->state() == PropInfo::State::CanLock;
    });
}

void PropController::EquipWeapon(PropInfo& prop) {
    if (prop.type() != PropKind::Bullet || Props().bulletID == prop.id) {
        return;
    }
    // This has to be read before bulletID is overwritten, or the old bullet would stay marked as
    // in use.
    if (const Ref<PropInfo> previous = GetCurrentBullet()) {
        previous->isUse = false;
    }
    Props().bulletID = prop.id;
    prop.isUse = true;

    // GetProps filters by bulletID, so the new id must already be stored here for the list to be
    // that of the new bullet.
    const std::vector<Ref<PropInfo>> offered = GetProps({PropKind::Weapon, PropKind::Ability});
    for (const auto& slot : Props().slots) {
        // An empty slot gives no record and is skipped. The comparison works because GetProp
        // returns the same stored record for the same id.
        if (const Ref<PropInfo> held = GetProp(slot->propID); held && std::ranges::count(offered, held) == 0) {
            slot->propID = PropSlot::kEmpty;
            held->isUse = false;
        }
    }
    AnnounceLoadout();
    Dispatch(GameStateEvent::OnPowerUpdate);
}

void PropController::Install(PropInfo& prop, int slotID) {
    const Ref<PropSlot> slot = GetSlot(slotID);
    if (!slot || slot->propID == prop.id) {
        return;
    }
    // Both the slot's old prop and any other place of the new one are cleared, so a prop is never
    // in two slots. With slots 5 and 7, installing 7 in slot 0 empties both and then leaves 7 and
    // -1. Each removal of a known prop sends the loadout events as well.
    UnInstall(slot->propID);
    UnInstall(prop.id);
    if (slot->islock) {
        return;
    }
    slot->propID = prop.id;
    prop.isUse = true;
    AnnounceLoadout();
    Zanvo::AnalysisManager::Instance().Event("SkillUnlock", {"Type", prop.setting->Name.key, "State", "Used"});
}

void PropController::UnInstall(int propID) {
    for (const auto& slot : Props().slots) {
        if (slot->propID == propID) {
            slot->propID = PropSlot::kEmpty;
        }
    }
    // An empty slot's id has no record, so removing it changes nothing and sends no events.
    if (Props().props.contains(propID)) {
        Props().props.at(propID)->isUse = false;
        AnnounceLoadout();
    }
}

// Neither looks at state() nor takes payment; the caller decides whether the prop may be unlocked.
void PropController::UnlockProp(PropInfo& prop) {
    prop.isLock = false;
    Dispatch(GameEvent::OnLaunchPlatformUpdate);
    Dispatch(GameEvent::OnPropUpdate);
}

void PropController::UpGradeProp(PropInfo& prop) {
    prop.level = prop.level + 1;
    // Videos count towards one level only, so the count starts again from 0. The task event below
    // is what mission checkers of that name listen to.
    prop.AdTimes = 0;
    Dispatch(GameEvent::OnLaunchPlatformUpdate);
    Dispatch(TaskEvent::UpgradeProp);
}

bool PropController::UpGradeForDiamonds(PropInfo& prop) {
    // The order matters: at the highest level the check stops before any diamonds are taken. The
    // cost is that of the present level, read before it goes up.
    if (prop.isMaxLv() || !StateController::Ins().MinusDiamond(prop.levelSetting().DiamondCost)) {
        return false;
    }
    ReportUpgrade(prop);
    UpGradeProp(prop);
    return true;
}

bool PropController::UpGradeForVideo(PropInfo& prop) {
    if (prop.isMaxLv()) {
        return false;
    }
    prop.AdTimes = prop.AdTimes + 1;
    // With an ADCost of 3, the first two calls only count and return false; the third upgrades the
    // prop, which also resets the count.
    return prop.AdTimes >= prop.levelSetting().ADCost && UpGradeForFree(prop);
}

bool PropController::UpGradeForFree(PropInfo& prop) {
    if (prop.isMaxLv()) {
        return false;
    }
    UpGradeProp(prop);
    ReportUpgrade(prop);
    return true;
}

std::vector<std::shared_ptr<Volleron::PropBase>> PropController::GetUsingProps() {
    std::vector<Ref<PropInfo>> carried = GetProps(PropKind::Tech);
    std::erase_if(carried, [](const Ref<PropInfo>& technology) { return technology->isLock.Value(); });
    for (const auto& slot : Props().slots) {
        carried.push_back(GetProp(slot->propID));
    }
    carried.push_back(GetCurrentBullet());

    std::vector<std::shared_ptr<Volleron::PropBase>> props;
    for (const Ref<PropInfo>& info : carried) {
        // Empty slots, and a bullet that the catalogue lacks, arrive here as empty references and
        // yield no battle prop.
        if (info) {
            props.push_back(CreatProp(*info));
        }
    }
    return props;
}

std::shared_ptr<Volleron::PropBase> PropController::CreatProp(PropInfo& info) {
    const auto prop = std::make_shared<Volleron::BuffAdditionalProp>();
    prop->info = {&info, info};
    return prop;
}

}  // namespace fendrake
