#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// The same, for a file that must be there. Throws std::runtime_error.
std::string ReadFileOrThrow(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash or a full disk leaves the old content or the new one, whole.
/// Makes missing folders. Throws std::system_error.
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// Whether `relative`, joined to a folder, names something inside that folder.
bool StaysInside(const std::filesystem::path& relative);

}  // namespace engine
