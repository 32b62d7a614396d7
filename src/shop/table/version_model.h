#pragma once

#include "app/model/model.h"
#include "engine/platform/platform.h"

namespace fendrake {

/// The version of the game that the save has been brought up to.
class VersionModel : public Model {
public:
    static void Describe(Type<VersionModel>& type) {
        type.SavedAs("VersionModel");
        type.Extends<Model>().Saved("Version", &VersionModel::Version);
    }

    void CheckVersion() const {}

    std::string Version = Platform::Current().version;
};

}  // namespace fendrake
