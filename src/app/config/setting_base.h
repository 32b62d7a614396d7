#pragma once

#include "app/app.h"
#include "engine/assets/resources.h"
#include "engine/core/per_engine.h"

namespace fendrake {

/// The paths at which a settings asset is sought, the most particular first: the test mode's folder and the A/B
/// version's suffix count when those are switched on.
std::vector<std::string> SettingPaths(std::string_view fileName);

/// A settings asset of the battle, in "Setting/" under T's name.
template <class T>
class SettingBase : public Asset {
public:
    /// Empty when there is no such asset.
    static Ref<T> Ins() {
        if (!PerEngine<Ref<T>>()) {
            const Ref<T> loaded = Load(ClassOf<T>().name);
            PerEngine<Ref<T>>() = loaded;
        }
        return PerEngine<Ref<T>>();
    }

    static Ref<T> Load(std::string_view fileName) {
        for (const std::string& path : SettingPaths(fileName)) {
            if (const Ref<T> asset = Resources::Load<T>(path)) {
                static_cast<SettingBase&>(*asset).Init();
                return asset;
            }
        }
        return {};
    }

    static void Unload() { PerEngine<Ref<T>>() = {}; }

    /// A flag of T's own, for whoever needs one.
    static bool& IsTestMode() { return PerEngine<TestMode>().isOn; }

    static void Reload() {
        Unload();
        if (const Ref<T> asset = Ins()) {
            static_cast<SettingBase&>(*asset).Init();
        }
    }

protected:
    /// After each load.
    virtual void Init() {}

private:
    struct TestMode {
        bool isOn = false;
    };
};

}  // namespace fendrake
