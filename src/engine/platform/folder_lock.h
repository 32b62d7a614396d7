#pragma once

#include <filesystem>

namespace engine {

/// Keeps other copies of the game out of a folder. The system lifts the lock however the process ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws when it is taken, or cannot be had at all.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

}  // namespace engine
