/*
 * Gives a tank the passive buffs of its equipment on Enable and remembers each one, so that
 * Disable takes back those and no others.
 */
#include "battle/behaviours/props/prop_base.h"

#include "battle/behaviours/buffs/character_buff.h"

namespace fendrake::Volleron {

void BuffAdditionalProp::Enable(Ref<CharacterBase> target) {
    PropBase::Enable(target);
    if (Target->IsTank()) {
        for (const Ref<BuffDataSetting>& setting : info->GetPassivityBuffs()) {
            buffs.emplace_back(Target->Buff->AddBuff(setting).get());
        }
    }
}

void BuffAdditionalProp::Disable() {
    // The list is moved out first, so buffs is already empty while RemoveBuff runs.
    const std::vector<Ref<BuffBase>> given = std::move(buffs);
    buffs.clear();
    for (const Ref<BuffBase>& buff : given) {
        if (buff) {
            Target->Buff->RemoveBuff(*buff);
        }
    }
}

}  // namespace fendrake::Volleron
