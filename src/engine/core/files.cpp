/*
 * Reads whole files into memory, and writes a file by way of a draft beside it: missing folders
 * are made, the draft is filled and synced, and a rename then puts it over the target. A failed
 * step removes the draft and throws.
 */
#include "engine/core/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool WriteAndSync(const std::filesystem::path& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    // The content is written as one item, so a short write returns 0; empty content would return 0
    // as well and skips the call. The flush comes first because fsync covers only what has left
    // the stdio buffer.
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) {
        return std::nullopt;
    }
    std::string content;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
        content.append(block, count);
    }
    // A zero count ends the loop on an error as well as at the end, so a partly read file is told
    // apart here.
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(content));
}

std::string ReadFileOrThrow(const std::filesystem::path& path) {
    std::optional<std::string> content = ReadFile(path);
    if (!content) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::move(*content);
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    // Every write drafts on its own, so that two writing one file at once cannot take each other's draft.
    static std::atomic<unsigned> drafts = 0;
    const std::string draft = fmt::format("{}.{}-{}.partial", file.string(), getpid(), drafts++);
    if (!WriteAndSync(draft, content) || std::rename(draft.c_str(), file.c_str()) != 0) {
        // Kept before the clean-up, since remove may overwrite errno.
        const int error = errno;
        std::remove(draft.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
    }
}

bool StaysInside(const std::filesystem::path& relative) {
    // Whole components are compared: "a/../b" is refused, while "a..b" passes.
    return !relative.empty() && relative.is_relative() && std::ranges::find(relative, "..") == relative.end();
}

}  // namespace engine
