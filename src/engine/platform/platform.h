#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/per_engine.h"
#include "engine/platform/clock.h"

namespace engine {

/// All that the engine takes from the machine it runs on. The same platform and input give the same game.
struct Platform {
    static Platform& Current() { return PerEngine<Platform>(); }

    /// Searched in order for every resource.
    std::vector<std::filesystem::path> assetFolders;
    /// Where the save and everything else that the game writes goes.
    std::filesystem::path dataFolder;
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::uint64_t seed = 0;
    /// The device's language by its English name: "English", "ChineseSimplified", "German".
    std::string language = "English";
    std::string productName = "Game";
    /// Who makes the game.
    std::string companyName;
    std::string version;
    /// In real pixels. It follows the window when that is resized.
    glm::ivec2 screenSize{540, 960};
    /// Whether this frame is to be drawn. While it is true, a Window's OpenGL context is current.
    bool drawing = false;
    /// Whether the screen is to stay on while the game runs in front. A hidden or paused game lets it sleep.
    bool screenNeverSleeps = false;
    /// Whether developers' panels are offered.
    bool debug = false;
    /// Makes each frame wait for the workers started before it, so that their results arrive on the same frame in
    /// every run.
    bool repeatable = false;
};

}  // namespace engine
