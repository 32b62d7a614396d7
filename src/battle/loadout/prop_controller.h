#pragma once

#include "app/model/controller.h"
#include "battle/loadout/prop_info.h"

namespace fendrake {

/// Chooses the tank's bullet, fills its two slots, and unlocks and upgrades equipment.
class PropController : public Controller<PropController> {
public:
    static constexpr int kSlotCount = 2;

    void Init() override;

    /// Makes the record on first asking. Empty for an id that the catalogue lacks.
    Ref<PropInfo> GetProp(int id);
    /// All bullets, or what the current bullet offers of those types.
    std::vector<Ref<PropInfo>> GetProps(PropInfo::Type type);
    std::vector<Ref<PropInfo>> GetProps(std::initializer_list<PropInfo::Type> types);
    Ref<PropInfo> GetCurrentBullet();
    Ref<PropSlot> GetSlot(int id) const;
    /// Whether a slot holds it.
    bool IsPropUes(int id) const;
    /// Whether something waits to be unlocked.
    bool IsWarning() const;

    /// Makes a bullet the current one, and empties the slots of what it does not offer.
    void EquipWeapon(PropInfo& prop);
    /// Moves the prop into the slot, in place of what is there.
    void Install(PropInfo& prop, int slotID);
    void UnInstall(int propID);
    void UnlockProp(PropInfo& prop);

    /// Free, and without a look at the highest level.
    void UpGradeProp(PropInfo& prop);
    // These return whether the prop went up a level; at its highest they do nothing.
    bool UpGradeForDiamonds(PropInfo& prop);
    /// Counts a video that has paid out.
    bool UpGradeForVideo(PropInfo& prop);
    /// The tutorial's gift.
    bool UpGradeForFree(PropInfo& prop);

    /// New battle props for the unlocked technologies, the slots and the bullet, in that order.
    std::vector<std::shared_ptr<Volleron::PropBase>> GetUsingProps();
    static std::shared_ptr<Volleron::PropBase> CreatProp(PropInfo& info);
};

}  // namespace fendrake
