#pragma once

#include "engine/assets/resources.h"
#include "framework/framework.h"

namespace Zanvo {

/// The kind of asset that a load asks for.
struct AssetType {
    /// T is an asset class, or SceneObject for a template.
    template <class T>
    static AssetType Of() {
        return {{{ValueTypeOf<Ref<T>>().template As<ReferenceType>().Format(),
                  [](std::string_view path) -> Ref<Object> { return Resources::Load<T>(path); },
                  [](const Object* asset) { return dynamic_cast<const T*>(asset) != nullptr; }}}};
    }
    /// Whatever there is: XML, a text, a sprite or a sound.
    static AssetType Any();

    struct Kind {
        /// Null for XML.
        const FileFormat* format;
        Ref<Object> (*loadBuiltIn)(std::string_view path);
        bool (*accepts)(const Object* asset);
    };

    /// Tried in order.
    std::vector<Kind> kinds;
};

/// Empty stays empty; an asset of another kind throws std::bad_cast.
template <class T>
Ref<T> ConvertAsset(Ref<Object> asset) {
    return asset ? &dynamic_cast<T&>(*asset) : nullptr;
}

}  // namespace Zanvo
