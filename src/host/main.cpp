/*
 * Reads the options, then builds the platform, window, game and loop and runs them until the loop
 * ends.
 */
#include <CLI/CLI.hpp>

#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"
#include "host/command_line.h"
#include "host/game.h"

namespace fendrake {
namespace {

void Play(const GameOptions& options) {
    // Comes first because it throws when the assets are missing, so the program then ends without
    // opening a window.
    Platform platform = options.ToPlatform();
    Window window({.title = "Fendrake", .size = options.size});
    Game game(std::move(platform));
    MainLoop loop(game, window);
    game.Start();
    loop.Run();
}

}  // namespace
}  // namespace fendrake

int main(int argc, char** argv) {
    CLI::App commandLine("Merge snacks, then ride them into battle.", "fendrake");
    fendrake::GameOptions options;
    options.AddTo(commandLine);
    return fendrake::RunProgram(commandLine, argc, argv, [&] { fendrake::Play(options); });
}
