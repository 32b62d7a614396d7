#pragma once

#include "app/app.h"
#include "engine/assets/resources.h"
#include "engine/core/ordered_map.h"
#include "engine/core/per_engine.h"

namespace fendrake {

/// A settings asset of the home game: "ScriptableConfigs/" + T's name, or an empty one when there is no such file.
template <class T>
class BaseScriptConfig : public Asset {
public:
    static T& Instance() {
        Ref<T>& s_instance = PerEngine<Ref<T>>();
        if (!s_instance) {
            s_instance = Resources::Load<T>("ScriptableConfigs/" + ClassOf<T>().name);
        }
        return s_instance ? *s_instance : *(s_instance = PerEngine<T>());
    }
};

}  // namespace fendrake
