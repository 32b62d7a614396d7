#pragma once

#include "app/config/script_config.h"
#include "engine/scene/scene_object.h"
#include "shop/guide/guide_controller.h"

namespace fendrake {

/// The templates of the tutorial's view, and of each step's sequence.
class GuideConfig : public BaseScriptConfig<GuideConfig> {
public:
    static void Describe(Type<GuideConfig>& type) {
        type.Extends<Asset>().Field("guideView", &GuideConfig::guideView).Field("triggers", &GuideConfig::triggers);
    }

    Ref<SceneObject> guideView;
    OrderedMap<GuideStep, Ref<SceneObject>> triggers;
};

}  // namespace fendrake
