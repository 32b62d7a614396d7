/*
 * Collects the commands of all families, finds the one a script line names and runs it. The usage
 * text is also the rule for how many words are allowed, so help and checking cannot drift apart.
 */
#include "drive/command.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace fendrake::drive {
namespace {

std::vector<Command> AllCommands() {
    std::vector<Command> commands;
    for (const auto family : {
             TimeCommands,
             PointerCommands,
             LookCommands,
             StateCommands,
             AutoplayCommands,
             MonkeyCommands,
             ServiceCommands,
             BattleCommands,
             DormantCommands,
         }) {
        // The order of the families is the order of the help text, and the first match wins if two
        // commands share a name.
        std::ranges::copy(family(), std::back_inserter(commands));
    }
    return commands;
}

}  // namespace

float Parameters::Number(std::size_t index, float fallback) const {
    const std::optional<float> number = Has(index) ? ParseNumber<float>(words[index]) : fallback;
    // Text that parses to infinity or NaN is refused as well, so commands can calculate with the
    // result.
    if (!number || !std::isfinite(*number)) {
        Fail("'{}' is not a number", words[index]);
    }
    return *number;
}

void Execute(Playthrough& play, std::span<const std::string> words) {
    // There must be at least one word, as front is read unchecked.
    for (const Command& command : AllCommands()) {
        const std::vector<std::string_view> usage = Words(command.usage);
        if (usage.front() != words.front()) {
            continue;
        }
        // Each bracket marks one word that may be missing. "autoplay SECONDS [TARGET]" has 3 words
        // and 1 bracket, so it accepts 2 or 3 words, its name included.
        const std::size_t optional = std::ranges::count(command.usage, '[');
        if (words.size() > usage.size() || words.size() + optional < usage.size()) {
            Fail("usage: {}", command.usage);
        }
        return command.run(play, {words.subspan(1)});
    }
    Fail("there is no command '{}'", words.front());
}

std::string CommandHelp() {
    std::string help = "Commands:";
    for (const Command& command : AllCommands()) {
        help += fmt::format("\n  {:<27} {}", command.usage, command.summary);
    }
    return help;
}

}  // namespace fendrake::drive
