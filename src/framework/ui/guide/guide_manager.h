#pragma once

#include "framework/core/runtime/scene_singleton.h"

namespace Zanvo {

/// The one place from which a game reaches its framework tutorials. The tutorials run by themselves once armed, so
/// there is nothing for it to set up yet.
class GuideManager : public SceneSingleton<GuideManager> {
public:
    void Init() {}
};

}  // namespace Zanvo
