#pragma once

#include <span>

#include "drive/playthrough.h"

namespace fendrake::drive {

/// The words after a command's name. There are as many as its usage allows.
struct Parameters {
    const std::string& operator[](std::size_t index) const { return words[index]; }
    bool Has(std::size_t index) const { return index < words.size(); }
    /// `fallback` stands in for an optional word that was left out.
    float Number(std::size_t index, float fallback = 0) const;

    std::span<const std::string> words;
};

struct Command {
    /// The name, then a word for each parameter, in brackets if optional: "until TARGET [SECONDS]".
    std::string_view usage;
    std::string_view summary;
    void (*run)(Playthrough& play, Parameters parameters);
};

// One file for each family. A new family is declared here and listed in command.cpp.
std::vector<Command> AutoplayCommands();
std::vector<Command> TimeCommands();
std::vector<Command> PointerCommands();
std::vector<Command> LookCommands();
std::vector<Command> StateCommands();
std::vector<Command> MonkeyCommands();
std::vector<Command> ServiceCommands();
std::vector<Command> BattleCommands();
std::vector<Command> DormantCommands();

/// Runs the command that the first word names.
void Execute(Playthrough& play, std::span<const std::string> words);
/// A line for each command.
std::string CommandHelp();

}  // namespace fendrake::drive
