#pragma once

#include <optional>

#include "app/app_hooks.h"
#include "engine/core/temporary_folder.h"
#include "host/game.h"

/// What the benchmarks of the whole game share.
namespace fendrake::bench {

constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 240;

/// The program stands in build/<preset>/.
inline std::filesystem::path AssetFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "../../assets";
}

inline void RunFrames(Game& game, int count) {
    for (int frame = 0; frame < count; ++frame) {
        game.Tick(kFrame);
    }
}

/// The game on a data folder of its own, with the tutorial done and a fixed seed.
class GameInFolder {
public:
    GameInFolder() {
        game.emplace(
            Platform{.assetFolders = {AssetFolder()}, .dataFolder = data.Path(), .seed = 1, .repeatable = true});
        GameSetting::Current().openGuide = false;
    }

    Game* operator->() { return &*game; }
    Game& operator*() { return *game; }

private:
    TemporaryFolder data;
    std::optional<Game> game;
};

}  // namespace fendrake::bench
