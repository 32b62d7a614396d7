#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fendrake::drive {

/// Reads a script a command at a time, so that one can also be typed. Follows `include` and `repeat` lines.
class Script {
public:
    /// "-" is the standard input.
    explicit Script(const std::filesystem::path& file);

    /// The words of the next command; nothing at the end. Double quotes keep blanks in a word, and # starts a comment.
    std::optional<std::vector<std::string>> Next();
    /// "file:line" of the last command.
    const std::string& Place() const { return place; }
    /// A path as the file being read means it.
    std::filesystem::path Resolve(const std::filesystem::path& path) const;

private:
    struct Source {
        std::filesystem::path file;
        std::unique_ptr<std::istream> stream;
        int line = 0;
        /// How many more times it is read after this one.
        int repeats = 0;
    };

    void Open(const std::filesystem::path& file, int repeats = 0);

    std::vector<Source> sources;
    std::string place;
};

}  // namespace fendrake::drive
