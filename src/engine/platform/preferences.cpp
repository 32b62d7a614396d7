/*
 * Keeps all preferences in a map in memory and answers reads from it alone. Set and Delete change
 * the map and note the key in `unwritten`; at Phase::Layout those keys go to the SQLite file
 * together, and on suspend the file is synced as well. When the file cannot be read at the start,
 * Recover salvages it, reads a copy, or bars writing for the run. The free functions at the end
 * all go through the one Store that PerEngine gives them.
 */
#include "engine/platform/preferences.h"

#include <csignal>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/engine.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/preference_file.h"

namespace engine::Preferences {
namespace {

namespace fs = std::filesystem;

// Takes the first number that is free: with preferences.damaged-1.db present, the file becomes
// preferences.damaged-2.db.
fs::path SetAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = file.parent_path() / fmt::format("preferences.damaged-{}.db", number);
    }
    // SQLite finds a journal by the name of its database, so both must move. One left behind would
    // be taken for the journal of the new database made at the old path.
    if (fs::exists(PreferenceFile::JournalOf(file))) {
        fs::rename(PreferenceFile::JournalOf(file), PreferenceFile::JournalOf(aside));
    }
    fs::rename(file, aside);
    Log::Warning("The saved data was damaged, and has been set aside as {}", aside.string());
    return aside;
}

/// SQLite says no more than "disk I/O error" of a folder that may not be written to.
std::string Reason(const PreferenceFileError& error, const fs::path& file) {
    // AT_EACCESS asks for the effective user, whose rights decide whether a write succeeds.
    const bool isWritable = faccessat(AT_FDCWD, file.parent_path().c_str(), W_OK, AT_EACCESS) == 0;
    return isWritable ? error.what() : "its folder is read-only";
}

/// SQLite cannot even read a journalled database without writing beside it.
template <class Read>
PreferenceValues ReadCopyOf(const fs::path& file, Read read) {
    const TemporaryFolder scratch;
    const fs::path copy = scratch.Path() / file.filename();
    // The journal's copy is named after the database's copy, or SQLite would miss the newest
    // changes.
    if (fs::exists(PreferenceFile::JournalOf(file))) {
        fs::copy_file(PreferenceFile::JournalOf(file), PreferenceFile::JournalOf(copy));
    }
    fs::copy_file(file, copy);
    return read(copy);
}

// Serves as the `read` of ReadCopyOf. The database is closed again before this returns, and a
// failure goes on to the caller as an exception.
PreferenceValues ReadWhole(const fs::path& file) {
    return PreferenceFile(file).Read();
}

/// The values in memory, and which of them the file has yet to get.
class Store : public Object {
public:
    Store() : lock(Platform::Current().dataFolder), path(Platform::Current().dataFolder / "preferences.db") {
        // A limit on the size of files then fails a write, as a full disk does, rather than end the game.
        std::signal(SIGXFSZ, SIG_IGN);
        Load();
        Engine::On(Phase::Layout, {this, &Store::FlushNewChanges});
        Engine::OnSuspend() += {this, &Store::Sync};
    }
    ~Store() override { FlushNewChanges(); }

    const PreferenceValues& Values() const { return values; }

    // Null for a missing key and for a value of the other kind. The map keeps its entries in
    // place, so the pointer lasts until the key is deleted.
    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(std::string_view key, PreferenceValue value) {
        const auto [entry, isNew] = values.try_emplace(std::string(key));
        // A new entry starts as an empty text. Without `isNew`, setting a new key to "" would look
        // like no change and never reach the file.
        if (isNew || entry->second != value) {
            entry->second = std::move(value);
            NoteChange(key);
        }
    }

    void Delete(std::string_view key) {
        if (const auto found = values.find(key); found != values.end()) {
            // Must come before the erase: DeleteAll passes a view of the entry's own key, which
            // dies with the entry.
            NoteChange(key);
            values.erase(found);
        }
    }

    bool Flush() {
        // Cleared before the attempt, so that a failing disk is not tried again every frame. The
        // keys stay in `unwritten`, and go along with the next change, explicit Flush or suspend.
        hasNewChanges = false;
        return unwritten.empty() || Attempt([this] {
                   file->Write(values, unwritten);
                   unwritten.clear();
               });
    }

private:
    void Load() {
        try {
            values = file.emplace(path).Read();
        } catch (const PreferenceFileError& error) {
            // Closes the database before Recover moves or copies its files.
            file.reset();
            Recover(error.isDamage);
        }
    }

    /// Whatever else goes wrong, a file that could not be read is never written over.
    void Recover(bool isDamaged) {
        try {
            if (isDamaged) {
                // Salvage gets a copy of the file set aside, so the damaged original stays as it
                // was.
                CarryOver(ReadCopyOf(SetAside(path), PreferenceFile::Salvage));
            } else if (fs::exists(path)) {
                // `file` stays empty here, and the first write tries to open the original again.
                values = ReadCopyOf(path, ReadWhole);
            }
        } catch (const std::exception& error) {
            // Reached too when setting aside or copying fails. Attempt then refuses before it
            // opens anything, and changes last only as long as the run.
            mayWrite = false;
            Log::Error("Cannot read {}, so nothing will be saved in this run: {}", path.string(), error.what());
        }
    }

    /// Into the new file, which is written at the end of the frame.
    void CarryOver(PreferenceValues salvaged) {
        if (salvaged.empty()) {
            Log::Warning("Nothing in it could be read, so the game starts afresh");
        } else {
            Log::Warning("{} of its values still read whole, and are carried over", salvaged.size());
        }
        // The new file has none of these rows yet, so each key counts as changed.
        for (const auto& [key, value] : salvaged) {
            NoteChange(key);
        }
        values = std::move(salvaged);
    }

    void NoteChange(std::string_view key) {
        unwritten.emplace(key);
        hasNewChanges = true;
    }

    void FlushNewChanges() {
        if (hasNewChanges) {
            Flush();
        }
    }

    void Sync() {
        // Flush also succeeds when there is nothing to write, even with no file open; then there
        // is nothing to sync.
        if (Flush() && file) {
            Attempt([this] { file->Sync(); });
        }
    }

    /// A run of failures is reported once.
    bool Attempt(const Action& write) {
        if (!mayWrite) {
            return false;
        }
        try {
            if (!file) {
                file.emplace(path);
            }
            write();
            isFailing = false;
        } catch (const PreferenceFileError& error) {
            // Drops the connection, so that the next attempt opens the file afresh.
            file.reset();
            // Two failures, a success and another failure give two messages: the success clears
            // the flag.
            if (!std::exchange(isFailing, true)) {
                Log::Error("Cannot save to {}: {}", path.string(), Reason(error, path));
            }
        }
        return !isFailing;
    }

    // Declared first, and so released last, after the final flush and the closing of the file.
    FolderLock lock;
    fs::path path;
    std::optional<PreferenceFile> file;
    PreferenceValues values;
    // Includes deleted keys, which `values` no longer holds; that absence tells Write to remove
    // their rows.
    std::set<std::string> unwritten;
    bool hasNewChanges = false;
    bool mayWrite = true;
    bool isFailing = false;
};

Store& TheStore() {
    return PerEngine<Store>();
}

}  // namespace

void Open() {
    TheStore();
}

bool HasKey(std::string_view key) {
    return TheStore().Values().contains(key);
}

bool HoldsInt(std::string_view key) {
    return TheStore().Find<std::int64_t>(key) != nullptr;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* text = TheStore().Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

std::int64_t GetInt(std::string_view key, std::int64_t fallback) {
    const std::int64_t* number = TheStore().Find<std::int64_t>(key);
    return number ? *number : fallback;
}

void SetString(std::string_view key, std::string value) {
    TheStore().Set(key, std::move(value));
}

void SetInt(std::string_view key, std::int64_t value) {
    TheStore().Set(key, value);
}

void DeleteKey(std::string_view key) {
    TheStore().Delete(key);
}

void DeleteAll() {
    Store& store = TheStore();
    while (!store.Values().empty()) {
        // Goes through Delete so that each key is noted. Erasing ends the iterator, hence a new
        // begin() every round.
        store.Delete(store.Values().begin()->first);
    }
}

bool Flush() {
    return TheStore().Flush();
}

}  // namespace engine::Preferences
