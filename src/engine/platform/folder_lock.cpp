#include "engine/platform/folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    // Locking the folder itself, rather than a file in it, works on a full or read-only disk too.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        const std::error_code cause = error ? error : std::error_code(errno, std::generic_category());
        throw std::system_error(cause, "cannot use the data folder " + folder.string());
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("another copy of the game is using the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace engine
