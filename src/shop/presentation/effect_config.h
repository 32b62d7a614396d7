/*
 * Keeps the effect templates as asset fields and turns requests for them into pooled copies. The
 * named helpers each pass their own field to the static PlayEffect, while less fixed effects are
 * picked from a map by EffectAsset.
 */
#pragma once

#include "app/config/script_config.h"
#include "engine/scene/scene_object.h"

namespace fendrake {

/// The home screen's effects. Playing one gives a pooled copy, or nothing when there is no such template.
class EffectConfig : public BaseScriptConfig<EffectConfig> {
public:
    NAMED_MEMBER_ENUM(EffectAsset, PointClick, RewardIcon, Boots, DeleteElement, Coins, SigninEffect, CustomerTime,
                      BigAvatarEffect, SmaleAvatarEffect);
    using Effect = Ref<SceneObject>;

    static void Describe(Type<EffectConfig>& type);

    Effect PlayEffect(EffectAsset kind, Ref<SceneObject> parent) const;
    // Static, so it also plays a template that is not held in this config. The result can be null,
    // so check it before use.
    static Effect PlayEffect(Effect original, Ref<SceneObject> parent);
    static void DeSpawn(Effect copy);

    Effect BoxBornEffect(Ref<SceneObject> parent) const { return PlayEffect(boxBorn, parent); }
    Effect MergeEffect(Ref<SceneObject> parent) const { return PlayEffect(merge, parent); }
    Effect ExpEffect(Ref<SceneObject> parent) const { return PlayEffect(expPar, parent); }
    Effect ExpUpEffect(Ref<SceneObject> parent) const { return PlayEffect(expUp, parent); }
    Effect PutOnEffect(Ref<SceneObject> parent) const { return PlayEffect(putOn, parent); }
    Effect DragElementEffect(Ref<SceneObject> parent) const { return PlayEffect(dragElement, parent); }

    // A kind may be absent: PlayEffect tests for the key before it reads the entry, and returns
    // null without one.
    OrderedMap<EffectAsset, Effect> effectAssets;
    Effect boxBorn;
    Effect merge;
    Effect expPar;
    Effect expUp;
    Effect putOn;
    Effect dragElement;
    Effect click;
    Effect drag;
    Effect Lottery;
};

}  // namespace fendrake
