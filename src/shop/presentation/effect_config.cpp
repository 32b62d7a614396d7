/*
 * Hands out pooled copies of effect templates. The lookup by kind ends in the static PlayEffect,
 * which spawns a copy, centres it on its parent and, when the copy carries an EffectController,
 * sorts and starts it. DeSpawn returns a copy to the same pool.
 */
#include "shop/presentation/effect_config.h"

#include "app/scene/pool_spawn_manager.h"
#include "shop/presentation/effect_controller.h"

namespace fendrake {

void EffectConfig::Describe(Type<EffectConfig>& type) {
    type.Extends<Asset>().Field("effectAssets", &EffectConfig::effectAssets);
    type.Field("boxBorn", &EffectConfig::boxBorn).Field("merge", &EffectConfig::merge);
    type.Field("expPar", &EffectConfig::expPar).Field("expUp", &EffectConfig::expUp);
    type.Field("putOn", &EffectConfig::putOn).Field("dragElement", &EffectConfig::dragElement);
    type.Field("click", &EffectConfig::click)
        .Field("drag", &EffectConfig::drag)
        .Field("Lottery", &EffectConfig::Lottery);
}

EffectConfig::Effect EffectConfig::PlayEffect(EffectAsset kind, Ref<SceneObject> parent) const {
    return effectAssets.contains(kind) ? PlayEffect(effectAssets.at(kind), parent) : nullptr;
}

EffectConfig::Effect EffectConfig::PlayEffect(Effect original, Ref<SceneObject> parent) {
    const Effect copy = PoolSpawnManager::Instance().Spawn(original, parent);
    // Without a parent the copy keeps the position the spawn gave it.
    if (copy && parent) {
        copy->SetLocalPosition({});
    }
    if (const Ref<EffectController> controller = copy ? copy->GetComponent<EffectController>() : nullptr) {
        controller->SortOrder();
        // Play drops a pending countdown first, so a copy that already started itself on being
        // enabled does not end up with two.
        controller->Play();
    }
    return copy;
}

void EffectConfig::DeSpawn(Effect copy) {
    PoolSpawnManager::Instance().DeSpawn(copy);
}

}  // namespace fendrake
