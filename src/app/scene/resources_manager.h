#pragma once

#include "app/model/singleton.h"
#include "engine/assets/resources.h"

namespace fendrake {

class ResourcesManager : public Singleton<ResourcesManager> {
public:
    /// Empty when there is none of that type.
    template <class T>
    static Ref<T> LoadAsset(std::string_view path) {
        return Resources::Load<T>(path);
    }
};

}  // namespace fendrake
