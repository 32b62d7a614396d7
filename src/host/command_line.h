#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/app.h"
#include "engine/platform/platform.h"

namespace CLI {
class App;
}

namespace fendrake {

/// The options that the game and the play driver share.
struct GameOptions {
    void AddTo(CLI::App& commandLine);
    /// This machine as the options describe it. Throws when the assets are missing.
    Platform ToPlatform() const;

    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    std::string language;
    std::optional<glm::ivec2> size;
    bool debug = false;
};

/// Runs a program's body. Help and the version go to the standard output; any failure becomes one line on the
/// standard error stream. Returns the exit status.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& body);

}  // namespace fendrake
