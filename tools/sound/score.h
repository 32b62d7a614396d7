#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sound/instrument.h"

namespace sound {

/// What one instrument plays.
struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    /// Its loudness against the other parts, in decibels, however loud the instrument is by itself.
    double level = 0;
    double pan = 0;
};

/// A tune or a sound effect, ready to be mixed.
struct Score {
    /// Where it belongs below the folder of all sounds: "bgms/shop.ogg".
    std::filesystem::path file;
    std::vector<Part> parts;
    double loudness = 0;
    /// How much of the room's echo is heard.
    double room = 0;
    /// The seconds after which a tune starts again. An effect has none.
    std::optional<double> loop;
};

/// Every tune and effect in the folder's XML files, played on those of its instruments.xml. An error names the file
/// and the line.
std::vector<Score> ReadScores(const std::filesystem::path& folder);

}  // namespace sound
