/*
 * Records scores as Ogg files: each chosen score is mixed, written, read back and measured, and
 * one line of figures is printed for it. All scores are parsed before the first is recorded, so a
 * faulty one stops the run before any sound is written. Errors from every stage surface in main,
 * which prints them and returns 1.
 */
#include <set>

#include <fmt/format.h>

#include "sound/loudness.h"
#include "sound/mix.h"
#include "sound/ogg_file.h"

namespace sound {
namespace {

void Record(const Score& score, const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / score.file;
    std::filesystem::create_directories(path.parent_path());
    WriteOgg(path, Mix(score));

    // The figures come from the decoded file, so they include what lossy encoding changed.
    const Samples written = ReadOgg(path);
    fmt::print("{:<28} {:6.2f} s   loudness {:5.1f} dB   peak {:5.1f} dB\n", score.file.string(),
               SecondsIn(written.size()), Loudness(written), Peak(written));
}

/// Records the named scores, or all of them if none is named.
void RecordAll(const std::filesystem::path& scores, const std::filesystem::path& output, std::set<std::string> names) {
    const bool all = names.empty();
    for (const Score& score : ReadScores(scores)) {
        // Erasing ticks the name off, so whatever is left in the set matched no score.
        if (all || names.erase(score.file.stem()) > 0) {
            Record(score, output);
        }
    }
    if (!names.empty()) {
        throw std::runtime_error(fmt::format("no score is called '{}'", *names.begin()));
    }
}

}  // namespace
}  // namespace sound

int main(int count, char** arguments) {
    if (count < 3) {
        fmt::print(stderr, "Usage: fendrake-sound SCORES_FOLDER OUTPUT_FOLDER [NAME...]\n");
        return 2;
    }
    try {
        sound::RecordAll(arguments[1], arguments[2], {arguments + 3, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
