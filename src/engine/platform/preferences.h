#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Texts and integers that outlast the run, in one file in the data folder. A frame's changes are written together at
/// its end, and forced onto the disk on pause and quit. Main thread only.
namespace engine::Preferences {

/// Claims the data folder and reads the file, as the first use of any other function does. A damaged file is set
/// aside. Throws when another copy of the game has the folder.
void Open();

bool HasKey(std::string_view key);
/// Whether the key holds an integer rather than a text.
bool HoldsInt(std::string_view key);
/// A key that is missing, or holds the other kind of value, gives the fallback.
std::string GetString(std::string_view key, std::string_view fallback = {});
std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, std::int64_t value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the changes now, all or none. A failure is logged; the changes then stay in memory for the next attempt.
bool Flush();

}  // namespace engine::Preferences
