#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using PreferenceValue = std::variant<std::string, std::int64_t>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

class PreferenceFileError : public std::runtime_error {
public:
    PreferenceFileError(const std::string& what, bool isDamage) : runtime_error(what), isDamage(isDamage) {}

    /// The content is at fault, rather than the disk that holds it.
    bool isDamage;
};

/// The SQLite database behind the preferences. Every failure throws PreferenceFileError.
class PreferenceFile {
public:
    /// Opens and checks the file, or makes it.
    explicit PreferenceFile(const std::filesystem::path& file);

    /// Where SQLite keeps the newest changes to `file`. The two only make sense together.
    static std::filesystem::path JournalOf(std::filesystem::path file) { return file += "-wal"; }

    /// The rows of a damaged file that still read whole, found through the table or through its index of keys. Never
    /// throws. Reading may write beside the file, so give it a copy.
    static PreferenceValues Salvage(const std::filesystem::path& file);

    PreferenceValues Read();
    /// Brings those keys in line with `values`, in one transaction. That survives the end of the process.
    void Write(const PreferenceValues& values, const std::set<std::string>& keys);
    /// Makes what has been written survive a power cut too.
    void Sync();

private:
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace engine
