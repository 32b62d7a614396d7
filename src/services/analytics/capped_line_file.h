#pragma once

#include <filesystem>
#include <fstream>

namespace Zanvo {

/// A file that lines are added to. When it is full it becomes "<name>.old", in place of the one before, and starts
/// again. A disk that fails costs lines and one warning, never an exception.
class CappedLineFile {
public:
    CappedLineFile(std::filesystem::path path, std::uintmax_t maxBytes);

    void Append(std::string_view line);

private:
    void Open();
    void StartAgain();

    std::filesystem::path path;
    std::uintmax_t maxBytes;
    std::ofstream stream;
    std::uintmax_t size = 0;
    bool hasWarned = false;
};

}  // namespace Zanvo
