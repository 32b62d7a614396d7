/*
 * Keeps preferences as key and value rows in an SQLite file. Opening checks the whole file before
 * anything is created in it, and Salvage collects what it can from a file that no longer passes.
 * Write applies a set of changed keys in one transaction, which lands in the write-ahead journal,
 * and Sync moves the journal into the main file. SQLite's result codes go through Check, which
 * turns failures into PreferenceFileError, except where a failure is deliberately passed over.
 */
#include "engine/platform/preference_file.h"

#include <functional>
#include <vector>

#include <sqlite3.h>

namespace engine {
namespace {

int Check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        // The statements here are fixed, so a plain error means that the file's schema or format is not ours.
        const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        // The flag separates a bad file from passing trouble: a full disk (SQLITE_FULL) or a lock
        // held elsewhere (SQLITE_BUSY) is raised with isDamage false.
        throw PreferenceFileError(sqlite3_errmsg(database), isDamage);
    }
    return result;
}

class Statement {
public:
    // If preparing fails, this throws and the destructor does not run. Nothing leaks, as SQLite
    // leaves the statement null in that case.
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int index, std::int64_t number) { Check(database, sqlite3_bind_int64(statement, index, number)); }
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the text must stay
    // alive and unchanged until the statement has been stepped.
    void Bind(int index, const std::string& text) {
        Check(database, sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // Also runs statements that give no rows: they finish with SQLITE_DONE, which returns false.
    bool NextRow() { return Check(database, sqlite3_step(statement)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // SQLite gives a null pointer for a NULL and for a value of no length, and both become an
        // empty string. The explicit size keeps zero bytes inside the text.
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }
    PreferenceValue Value(int column) const {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        }
        return Text(column);
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

/// Whatever rows the statement gives before it meets a damaged page.
void ReadUntilDamaged(sqlite3* database, const char* sql, const std::function<void(const Statement&)>& take) {
    // The statement is prepared inside the try as well, so a missing table gives no rows instead
    // of an error. Rows already taken stay with the caller.
    try {
        for (Statement rows(database, sql); rows.NextRow();) {
            take(rows);
        }
    } catch (const PreferenceFileError&) {
    }
}

void RequireIntact(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    // An intact file gives the single row "ok"; the argument 1 stops the check at the first
    // problem.
    if (!check.NextRow() || check.Text(0) != "ok") {
        throw PreferenceFileError("the integrity check failed", true);
    }
}

// A key that is absent from the values is deleted from the file, which is how a removal gets
// saved.
void WriteKey(sqlite3* database, const PreferenceValues& values, const std::string& key) {
    const auto found = values.find(key);
    const bool isKept = found != values.end();
    Statement statement(database,
                        isKept ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
    statement.Bind(1, key);
    if (isKept) {
        // The visit picks the Bind overload for the type held. It binds the value inside the map,
        // not a copy, so the text outlives the step below.
        std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
    }
    statement.NextRow();
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(std::filesystem::absolute(file).c_str(), &opened);
    // The handle is owned before the result is checked, because SQLite can return one even when
    // opening fails, and it must still be closed.
    database.reset(opened);
    Check(opened, result);

    // Closing normally folds the journal into the file. One that turns out damaged must be left as it was found.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Exclusive locking needs no shared-memory file, so the save can be read even from a full disk.
    Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    RequireIntact(opened);
    // The value column has no declared type, so SQLite stores numbers and text as they were bound:
    // the text "42" does not come back as an integer.
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    // The file has passed, so closing may fold the journal in again.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

PreferenceValues PreferenceFile::Salvage(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is not made; the result is then simply empty.
    const int result =
        sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    if (result != SQLITE_OK) {
        return {};
    }
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(opened, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    PreferenceValues values;
    ReadUntilDamaged(opened, "SELECT key, value FROM preferences",
                     [&](const Statement& row) { values.emplace(row.Text(0), row.Value(1)); });
    // Rows beyond a damaged page of the table may still be reached from the index.
    std::vector<std::string> keys;
    ReadUntilDamaged(opened, "SELECT key FROM preferences ORDER BY key",
                     [&](const Statement& row) { keys.push_back(row.Text(0)); });
    for (const std::string& key : keys) {
        if (values.contains(key)) {
            continue;
        }
        // Each key has its own try, so one whose row lies on a damaged page is skipped and the
        // others are still looked up.
        try {
            Statement row(opened, "SELECT value FROM preferences WHERE key = ?");
            row.Bind(1, key);
            if (row.NextRow()) {
                values.emplace(key, row.Value(0));
            }
        } catch (const PreferenceFileError&) {
        }
    }
    return values;
}

PreferenceValues PreferenceFile::Read() {
    PreferenceValues values;
    Statement rows(database.get(), "SELECT key, value FROM preferences");
    while (rows.NextRow()) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

void PreferenceFile::Write(const PreferenceValues& values, const std::set<std::string>& keys) {
    try {
        // Takes the write lock at the start, so a lock held elsewhere fails here, before any key
        // is written.
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            WriteKey(database.get(), values, key);
        }
        Execute("COMMIT");
    } catch (const PreferenceFileError&) {
        // The result is ignored on purpose: if BEGIN itself failed there is nothing to roll back,
        // and the caller should get the first error, not this one.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::Sync() {
    // TRUNCATE copies the committed pages into the main file and then cuts the journal to zero
    // length. With synchronous at NORMAL, a commit alone may still be lost in a power cut.
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void PreferenceFile::Execute(const char* sql) {
    Check(database.get(), sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace engine
