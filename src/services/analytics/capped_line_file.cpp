/*
 * Appends lines to a file that is opened at the first write and set aside when the next line would
 * exceed the cap. `size` follows the file's length between writes. A failed write closes the
 * stream, so the next Append opens the file and measures it again.
 */
#include "services/analytics/capped_line_file.h"

#include "engine/core/log.h"

namespace Zanvo {

CappedLineFile::CappedLineFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path(std::move(path)), maxBytes(maxBytes) {}

void CappedLineFile::Append(std::string_view line) {
    // Counts the line break: with a cap of 10, a line of 9 characters fits and one of 10 is
    // dropped, since even an empty file couldn't take it.
    const std::uintmax_t length = line.size() + 1;
    if (length > maxBytes) {
        return;
    }
    if (!stream.is_open()) {
        Open();
    }
    if (size + length > maxBytes) {
        StartAgain();
    }
    size += length;
    if (stream << line << '\n' << std::flush) {
        return;
    }
    stream.close();
    if (!std::exchange(hasWarned, true)) {
        engine::Log::Warning("Cannot write to {}", path.string());
    }
}

void CappedLineFile::Open() {
    // `ate` moves to the end on opening, so that tellp gives the length left by earlier runs.
    stream.open(path, std::ios::app | std::ios::ate);
    size = stream ? static_cast<std::uintmax_t>(stream.tellp()) : 0;
}

void CappedLineFile::StartAgain() {
    stream.close();
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".old", ignored);
    stream.open(path, std::ios::trunc);
    size = 0;
}

}  // namespace Zanvo
