/*
 * Packs and unpacks gzip data, in memory and for files on disk. The two string functions set up a
 * zlib stream and hand it to Pump, which drives either direction with the step and close functions
 * it is given. The file functions list their targets first, then read, convert and write them one
 * by one, so a failure partway through a folder stops the rest but not those already done.
 */
#include "framework/core/util/compress_util.h"

#include <array>
#include <memory>
#include <vector>

#include <fmt/format.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/core/files.h"

namespace Zanvo::CompressUtil {
namespace {

namespace fs = std::filesystem;

// Adding 16 to the window bits tells zlib to write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr const char* kExtension = ".gz";

/// Runs all of `input` through a stream that has been set up, and closes that.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*close)(z_streamp)) {
    // Closes the stream on the normal return and on the throw alike.
    const std::unique_ptr<z_stream, decltype(close)> closer(&stream, close);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    while (true) {
        std::array<char, 4096> block;
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        // Z_FINISH fits because the whole input is present from the first call; only the output
        // comes in blocks.
        const int status = step(&stream, Z_FINISH);
        output.append(block.data(), block.size() - stream.avail_out);
        if (status == Z_STREAM_END) {
            return output;
        }
        // A full block means more output may be waiting. Room left over without the end of the
        // stream means that the input is damaged or cut short.
        const bool wantsRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
        if (!wantsRoom) {
            throw std::runtime_error(fmt::format("bad gzip stream: {}", stream.msg ? stream.msg : "it ends early"));
        }
    }
}

/// Listed ahead of the work, which adds files to the folder.
std::vector<fs::path> FilesOf(const fs::path& fileOrFolder) {
    if (!fs::is_directory(fileOrFolder)) {
        return {fileOrFolder};
    }
    std::vector<fs::path> files;
    // Subfolders are not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator(fileOrFolder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    return files;
}

}  // namespace

std::string Compress(std::string_view inputBytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    return Pump(stream, inputBytes, deflate, deflateEnd);
}

std::string Decompress(std::string_view inputBytes) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    return Pump(stream, inputBytes, inflate, inflateEnd);
}

void Compress(const fs::directory_entry& fileOrFolder) {
    for (const fs::path& file : FilesOf(fileOrFolder)) {
        if (!file.filename().string().starts_with('.') && file.extension() != kExtension) {
            WriteFile(file.string() + kExtension, Compress(ReadFileOrThrow(file)));
        }
    }
}

void Decompress(const fs::directory_entry& fileOrFolder) {
    for (const fs::path& file : FilesOf(fileOrFolder)) {
        if (file.extension() == kExtension) {
            // Only the last extension goes: "a.txt.gz" becomes "a.txt".
            WriteFile(fs::path(file).replace_extension(), Decompress(ReadFileOrThrow(file)));
        }
    }
}

}  // namespace Zanvo::CompressUtil
