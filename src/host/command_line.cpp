/*
 * Turns the command line into a Platform and maps each way a program can end to an exit status.
 * AddTo binds the options to the members of GameOptions, RunProgram parses into them and then runs
 * the body, and the body calls ToPlatform. Bad values and missing assets are reported by throwing,
 * and RunProgram catches both.
 */
#include "host/command_line.h"

#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "host/game.h"

namespace fendrake {
namespace {

constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;
constexpr int kUsageStatus = 2;

/// Says why the program stops. A standard error that cannot be written, as on a full disk, leaves it unsaid rather
/// than throwing on the way out.
void Complain(const std::string& message) {
    std::fputs(message.c_str(), stderr);
}

// Reads text such as 540x960. A side that is not a number becomes 0, which is below the shortest
// side and so fails the same range test.
glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const glm::ivec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    // The count needs its own test: a lone 540 is both front and back, and would pass as 540 by
    // 540. Clamping changes a size with any side out of range, so 100x960 becomes 180x960, differs
    // and is refused.
    if (sides.size() != 2 || size != glm::clamp(size, kShortestSide, kLongestSide)) {
        throw CLI::ValidationError("--size", fmt::format("give WIDTHxHEIGHT, each from {} to {}, not '{}'",
                                                         kShortestSide, kLongestSide, text));
    }
    return size;
}

std::filesystem::path FindAssets(const std::filesystem::path& given) {
    const std::vector<std::filesystem::path> usualPlaces{ProgramFolder() / FENDRAKE_INSTALLED_ASSETS,
                                                         ProgramFolder() / "../../assets"};
    // A folder named by the user is the only one tried; the usual places are not a fallback for
    // it.
    for (const std::filesystem::path& folder : given.empty() ? usualPlaces : std::vector{given}) {
        // The first scene's file marks a folder as the right one. With an error code, a folder
        // that cannot be examined counts as not found instead of throwing.
        if (std::error_code ignored; exists(folder / fmt::format("Scenes/{}.xml", Game::kFirstScene), ignored)) {
            return canonical(folder);
        }
    }
    const std::filesystem::path expected = given.empty() ? usualPlaces.front().lexically_normal() : given;
    throw std::runtime_error(
        fmt::format("the game's assets are not in {}; name their folder with --assets", expected.string()));
}

}  // namespace

// The parser keeps references to these members and a pointer to this object, so the options must
// stay in place until parsing is over.
void GameOptions::AddTo(CLI::App& commandLine) {
    commandLine.set_version_flag("--version", "Fendrake " FENDRAKE_VERSION);
    commandLine.add_option("--data-dir", dataFolder, "Where progress is saved")->type_name("DIR");
    commandLine.add_option("--assets", assetFolder, "Where the game's assets are")->type_name("DIR");
    commandLine.add_option("--language", language, "The device's language: English or ChineseSimplified")
        ->type_name("NAME");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The window's size, such as 540x960")
        ->type_name("WxH");
    commandLine.add_flag("--debug", debug, "Offer the developers' panels");
}

Platform GameOptions::ToPlatform() const {
    Platform platform{
        .assetFolders = {FindAssets(assetFolder)},
        .dataFolder = absolute(dataFolder.empty() ? UserDataFolder("fendrake") : dataFolder),
        .seed = std::random_device()(),
        .language = language.empty() ? DeviceLanguage() : language,
        .productName = "Fendrake",
        .companyName = "The Fendrake developers",
        .version = FENDRAKE_VERSION,
        .debug = debug,
    };
    // Without --size, the platform's own default stays.
    platform.screenSize = size.value_or(platform.screenSize);
    return platform;
}

// The order of the handlers matters: in CLI11, Success derives from ParseError, which derives from
// std::exception. Put a wider one first and a request for help would be reported as an error. A
// bad --size ends with status 2, missing assets with EXIT_FAILURE.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& body) {
    try {
        commandLine.parse(argc, argv);
        body();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        Complain(fmt::format("{}: {} (see --help)\n", commandLine.get_name(), error.what()));
        return kUsageStatus;
    } catch (const std::exception& error) {
        Complain(fmt::format("{}: {}\n", commandLine.get_name(), error.what()));
        return EXIT_FAILURE;
    }
}

}  // namespace fendrake
