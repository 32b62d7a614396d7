#pragma once

#include "app/app.h"
#include "engine/engine.h"

namespace fendrake {

/// An engine that knows the game. The game program, the play driver and tests all start it this way.
class Game : public Engine {
public:
    static constexpr std::string_view kFirstScene = "Start";

    /// Throws when another copy of the game has the data folder.
    explicit Game(Platform platform);

    /// Opens the first scene; the game goes on from there with each Tick.
    void Start(std::string_view scene = kFirstScene);
};

}  // namespace fendrake
