#pragma once

#include "app/app.h"
#include "engine/core/per_engine.h"
#include "engine/scene/scene_object.h"

namespace fendrake {

/// The way to the store's review page, for a platform that has one.
class StoreReviewMgr : public Component {
public:
    /// Created on first use.
    static Ref<StoreReviewMgr> Instance() {
        auto& instance = PerEngine<Ref<StoreReviewMgr>>();
        if (!instance) {
            instance = SceneObject::Create("StoreReviewMgr")->AddComponent<StoreReviewMgr>();
            instance->Owner().KeepAcrossScenes();
        }
        return instance;
    }

    void GoToCommnet() {}
};

}  // namespace fendrake
