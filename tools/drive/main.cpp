/*
 * Runs a script of commands against the game. The command line is parsed first; Play then reads
 * the leading options lines, builds the playthrough from the result and executes the remaining
 * lines in order. AddOptions serves both the command line and the options lines, so both accept
 * the same switches. A failure in the script arrives as an exception, to which main adds the place
 * in the script.
 */
#include <CLI/CLI.hpp>

#include "drive/command.h"
#include "drive/script.h"

namespace fendrake::drive {
namespace {

void AddOptions(CLI::App& commandLine, DriveOptions& options) {
    const auto setClock = [&options](const std::string& text) {
        const std::optional<DateTime> time = DateTime::Parse(text);
        options.clock = time ? *time : throw CLI::ValidationError("--clock", "give a time such as 2026-01-05T09:00");
    };
    options.AddTo(commandLine);
    commandLine.add_option("--seed", options.seed, "The random seed")->type_name("N");
    commandLine.add_option_function<std::string>("--clock", setClock, "The local time at the start")->type_name("TIME");
    commandLine.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
    commandLine.add_option("--overlay", options.overlay, "Assets that are found before the game's")->type_name("DIR");
    commandLine.add_flag("--tutorial", options.tutorial, "Play the tutorial, as a new player does");
    commandLine.add_flag("--story", options.story, "Open a new game with the story of the shop");
    commandLine.add_flag("--verbose", options.verbose, "Print the game's log");
}

/// Takes over what an `options` line says, unless the program's own command line has said otherwise.
void ReadOptionsLine(std::span<const std::string> words, const CLI::App& program, DriveOptions& options) {
    CLI::App line;
    AddOptions(line, options);
    // An option already given to the program is replaced by one of the same name and value count
    // that writes nowhere. With --seed 5 on the command line, --seed 7 in the script still parses,
    // but the seed stays 5.
    for (const CLI::Option* given : program.parse_order()) {
        if (CLI::Option* overruled = line.get_option_no_throw(given->get_name())) {
            const int values = overruled->get_expected_max();
            line.remove_option(overruled);
            line.add_option(given->get_name())->expected(values);
        }
    }
    // CLI11 takes a vector of arguments in reverse order. Stopping one short of rend drops the
    // leading word, so "options --seed 7" is passed as "7", "--seed".
    line.parse(std::vector(words.rbegin(), words.rend() - 1));
}

void Play(Script& script, const CLI::App& program, DriveOptions options) {
    auto words = script.Next();
    for (; words && words->front() == "options"; words = script.Next()) {
        const std::filesystem::path overlay = options.overlay;
        ReadOptionsLine(*words, program, options);
        // Only an overlay that this line has changed is resolved by the script; one settled
        // earlier is kept as it was.
        options.overlay = options.overlay == overlay ? overlay : script.Resolve(options.overlay);
    }
    Playthrough play(std::move(options));
    for (; words; words = script.Next()) {
        Execute(play, *words);
        std::fflush(stdout);
    }
    // Quitting here lets an error logged during shutdown fail the run; the destructor does not
    // check for one.
    play.Quit();
}

}  // namespace
}  // namespace fendrake::drive

int main(int argc, char** argv) {
    using namespace fendrake::drive;
    CLI::App commandLine("Plays Fendrake from a script, without a display.", "fendrake-drive");
    DriveOptions options;
    std::string file;
    AddOptions(commandLine, options);
    commandLine.add_option("SCRIPT", file, "One command a line; - is the standard input")->required();
    commandLine.footer(CommandHelp());

    return fendrake::RunProgram(commandLine, argc, argv, [&] {
        Script script(file);
        try {
            Play(script, commandLine, options);
        } catch (const std::exception& error) {
            Fail("{}: {}", script.Place(), error.what());
        }
    });
}
