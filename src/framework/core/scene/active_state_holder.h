#pragma once

#include "engine/scene/component.h"
#include "framework/framework.h"

namespace Zanvo {

/// Remembers which objects at and below its own are switched on. It records only when told to (or as authored in a
/// template), never by itself when it is created, so until the first Save there is nothing to restore.
class ActiveStateHolder : public Component {
public:
    struct ActiveData {
        static void Describe(Type<ActiveData>& type);

        Ref<SceneObject> target;
        bool active = false;
    };

    static void Describe(Type<ActiveStateHolder>& type);

    void Save();
    /// Throws on reaching an object that has been destroyed since.
    void Load();

    std::vector<ActiveData> state;

private:
    void Record(SceneObject& object);
};

}  // namespace Zanvo
