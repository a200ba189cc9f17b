/*
 * Keeps the preferences as rows of text in an SQLite table. Each call opens its own connection and
 * closes it on leaving, which also rolls back a transaction that an error cut short. Errors travel
 * as DatabaseError, and its code decides whether the file is set aside, the write is left for
 * later or a failure is logged.
 */
#include "Engine/Storage/PreferenceFile.h"

#include <sqlite3.h>

#include "Engine/Core/LibraryHandle.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// For another copy of the game to finish its write. A write that gives up is made with the next, and a second read that
// gives up keeps what the first found, but the first read giving up would start the child afresh. A loaded machine can
// hold a write up for a good part of a second.
constexpr int kReadWaitMilliseconds = 5000;
constexpr int kWriteWaitMilliseconds = 100;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const char* text) : std::runtime_error(text), code(code) {}
    // The general code is what a table of another shape gives.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    // The low byte of an extended code is its general one: 517 & 0xff is 5, which is SQLITE_BUSY.
    bool IsBusy() const { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

    int code;
};

// Owns one connection. Opening it creates a file that is not there, so callers that just read look
// for the file first.
class Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const fs::path& path, int lockWaitMilliseconds) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open(path.c_str(), &opened);
        // SQLite can hand out a connection even when opening fails. It is kept before the check so
        // that its message can be read and it gets closed.
        _database.reset(opened);
        Check(code);
        sqlite3_busy_timeout(opened, lockWaitMilliseconds);
    }

    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {}) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
        // Owned before anything is bound, so that an error on the way still finalizes it. A
        // statement left over would keep the connection from closing.
        const LibraryHandle<sqlite3_stmt, sqlite3_finalize> owner(statement);
        for (int place = 1; const std::string_view argument : arguments) {
            // Places count from 1. SQLITE_STATIC makes no copy, which will do because the
            // arguments outlive the statement.
            Check(sqlite3_bind_text(statement, place++, argument.data(), int(argument.size()), SQLITE_STATIC));
        }
        std::vector<Row> rows;
        while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                // The length is asked for after the text, since fetching the text may convert the
                // value. A NULL reads as the empty string.
                row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
            }
        }
        return rows;
    }

private:
    // Passes the good codes through so that the loop in Run can tell a row from the end.
    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        throw DatabaseError(code, sqlite3_errmsg(_database.get()));
    }

    LibraryHandle<sqlite3, sqlite3_close> _database;
};

// Needs the table to exist: without it the query fails with SQLITE_ERROR, which Read takes for
// damage.
PreferenceFile::Values AllOf(Database& database) {
    PreferenceFile::Values values;
    for (const Database::Row& row : database.Run("SELECT key, value FROM preferences")) values[row[0]] = row[1];
    return values;
}

}  // namespace

PreferenceFile::Values PreferenceFile::Read() {
    std::error_code ignored;
    if (!fs::exists(_path, ignored)) return {};
    try {
        Database database(_path, kReadWaitMilliseconds);
        if (database.Run("PRAGMA integrity_check").at(0).at(0) != "ok")
            throw DatabaseError(SQLITE_CORRUPT, "malformed");
        // A kill during the very first write leaves a sound file with no table.
        if (database.Run("SELECT name FROM sqlite_master").empty()) return {};
        return AllOf(database);
    } catch (const DatabaseError& error) {
        // The connection has been closed by now, as it belongs to the try block, so the file can
        // be renamed. A file that is merely busy stays where it is.
        if (error.IsDamage()) {
            SetAside(error.what());
        } else {
            Log::Error("cannot read {}: {}", _path.string(), error.what());
        }
        return {};
    }
}

std::optional<PreferenceFile::Values> PreferenceFile::Write(const Changes& changes, Wait wait) {
    return Update([&](const Values&) { return changes; }, wait);
}

std::optional<PreferenceFile::Values> PreferenceFile::Update(const std::function<Changes(const Values& before)>& change,
                                                             Wait wait) {
    std::optional<Values> after;
    try {
        std::error_code ignored;
        fs::create_directories(_path.parent_path(), ignored);
        Database database(_path, wait == Wait::Long ? kReadWaitMilliseconds : kWriteWaitMilliseconds);
        // Takes the write lock at once. A busy file is thus met before the change is worked out,
        // and no other copy can write between the reading and the commit.
        database.Run("BEGIN IMMEDIATE");
        database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT)");
        const Changes changes = change(AllOf(database));
        for (const auto& [key, value] : changes) {
            value ? Log::Debug("saving {} = {}", key, *value) : Log::Debug("saving {} as deleted", key);
            // Deleting first serves both cases: a new value takes the place of the old row, and a
            // key without a value is simply gone.
            database.Run("DELETE FROM preferences WHERE key = ?", {key});
            if (value) database.Run("INSERT INTO preferences (key, value) VALUES (?, ?)", {key, *value});
        }
        // Read before the commit, because afterwards another copy could already have written. The
        // result is handed out only once the commit has succeeded.
        Values values = AllOf(database);
        database.Run("COMMIT");
        Log::Debug("saved");
        _failing = false;
        after = std::move(values);
    } catch (const DatabaseError& error) {
        // Another copy of the game holding the file a while is no fault: the changes wait for the next write.
        if (error.IsBusy()) {
            Log::Warning("cannot write {} yet: {}", _path.string(), error.what());
        } else if (!std::exchange(_failing, true)) {
            Log::Error("cannot write {}: {}", _path.string(), error.what());
        }
    }
    return after;
}

std::optional<PreferenceFile::Values> PreferenceFile::Reread() const {
    std::error_code ignored;
    if (!fs::exists(_path, ignored)) return std::nullopt;
    try {
        Database database(_path, kWriteWaitMilliseconds);
        // A missing table answers nothing, not an empty set of values, so the caller can tell it
        // from a table without rows.
        if (database.Run("SELECT name FROM sqlite_master WHERE name = 'preferences'").empty()) return std::nullopt;
        return AllOf(database);
    } catch (const DatabaseError& error) {
        Log::Debug("cannot read {} again: {}", _path.string(), error.what());
        return std::nullopt;
    }
}

void PreferenceFile::SetAside(const char* reason) const {
    std::error_code error;
    std::string aside = _path.string() + ".damaged";
    // Looks for a free name, .damaged and then .damaged2 and so on, since a rename would overwrite
    // an earlier damaged file.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", _path.string(), number);
    fs::rename(_path, aside, error);
    if (error) return Log::Error("{} is damaged and cannot be set aside: {}", _path.string(), error.message());
    // SQLite finds a journal by the database's name, so one left behind could be applied to the
    // new file. There is often none, and that error is passed over.
    fs::rename(_path.string() + "-journal", aside + "-journal", error);
    Log::Warning("the preferences are damaged ({}); they are kept as {} and the game starts afresh", reason, aside);
}

}  // namespace Engine
