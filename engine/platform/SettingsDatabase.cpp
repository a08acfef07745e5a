#include "engine/platform/SettingsDatabase.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

SqliteConnection::~SqliteConnection() {
    sqlite3_close(handle_);
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::BindText(int index, std::string_view text) {
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    return text == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(text),
                             static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value NOT NULL)";
// How long a start waits for another process to let go of the file, and a write for its turn.
constexpr int kBusyTimeoutMs = 1000;

// What a look at a store file found. Only positive evidence of damage, or a file that is
// plainly not ours, moves it aside: a lock, a read-only file or a failing disk is no damage.
enum class Finding { Usable, InUse, ReadOnly, Unreachable, Damaged, Foreign };

struct Verdict {
    Finding finding = Finding::Usable;
    std::string detail;
};

Verdict Failed(sqlite3* db, int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {Finding::InUse, {}};
    case SQLITE_READONLY:
        return {Finding::ReadOnly, {}};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return {Finding::Damaged, sqlite3_errmsg(db)};
    default:
        return {Finding::Unreachable, sqlite3_errmsg(db)};
    }
}

int Run(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// integrity_check rather than quick_check: damage to an index alone passes the quick one.
Verdict CheckIntegrity(sqlite3* db) {
    SqliteStatement check(db, "PRAGMA integrity_check");
    if (!check) {
        return Failed(db, sqlite3_errcode(db));
    }
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) {
        return Failed(db, step);
    }
    const std::string verdict = check.Text(0);
    if (verdict != "ok") {
        return {Finding::Damaged, "integrity check: " + verdict};
    }
    return {};
}

// The prefs table as the store writes it: a key that is the primary key, and a value.
bool HasPrefsColumns(sqlite3* db) {
    SqliteStatement columns(db, "SELECT name, type, pk FROM pragma_table_info('prefs')");
    int count = 0;
    bool keyed = false;
    bool valued = false;
    while (columns && sqlite3_step(columns.get()) == SQLITE_ROW) {
        ++count;
        const std::string name = columns.Text(0);
        keyed |= name == "key" && sqlite3_stricmp(columns.Text(1).c_str(), "TEXT") == 0 &&
                 sqlite3_column_int(columns.get(), 2) == 1;
        valued |= name == "value";
    }
    return count == 2 && keyed && valued;
}

Verdict CheckSchema(sqlite3* db) {
    SqliteStatement tables(db, "SELECT name, type FROM sqlite_schema WHERE type IN ('table', "
                               "'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    if (!tables) {
        return Failed(db, sqlite3_errcode(db));
    }
    std::string foreign;
    std::optional<std::string> prefsType;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(tables.get())) == SQLITE_ROW) {
        const std::string name = tables.Text(0);
        if (name == "prefs") {
            prefsType = tables.Text(1);
        } else {
            foreign += (foreign.empty() ? "" : ", ") + name;
        }
    }
    if (step != SQLITE_DONE) {
        return Failed(db, step);
    }
    if (!foreign.empty()) {
        return {Finding::Foreign, foreign};
    }
    if (prefsType && *prefsType != "table") {
        return {Finding::Damaged, "\"prefs\" is a " + *prefsType + ", not a table"};
    }
    if (prefsType && !HasPrefsColumns(db)) {
        return {Finding::Damaged, "the prefs table is not prefs(key TEXT PRIMARY KEY, value)"};
    }
    return {};
}

// Takes the write lock once, so that a file another process holds is found now rather than
// at the first save.
Verdict CheckWritable(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        return {Finding::ReadOnly, {}};
    }
    for (const char* sql : {"PRAGMA journal_mode=WAL", kCreateTable, "BEGIN IMMEDIATE"}) {
        if (const int code = Run(db, sql); code != SQLITE_OK) {
            return Failed(db, code);
        }
    }
    Run(db, "ROLLBACK");
    return {};
}

struct Attempt {
    std::unique_ptr<SqliteConnection> connection;
    Verdict verdict;
    // It passed the integrity and schema checks, so its values can be copied.
    bool readable = false;
};

Attempt Open(const fs::path& file) {
    Attempt attempt;
    sqlite3* handle = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    attempt.connection = std::make_unique<SqliteConnection>(handle);
    if (opened != SQLITE_OK) {
        attempt.verdict = Failed(handle, opened);
        return attempt;
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    attempt.verdict = CheckIntegrity(handle);
    if (attempt.verdict.finding == Finding::Usable) {
        attempt.verdict = CheckSchema(handle);
    }
    attempt.readable = attempt.verdict.finding == Finding::Usable;
    if (attempt.readable) {
        attempt.verdict = CheckWritable(handle);
    }
    return attempt;
}

std::optional<std::string> FolderProblem(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::exists(status) && !fs::is_directory(status)) {
        return "the data folder " + folder.string() + " is a file, not a folder";
    }
    if (!fs::exists(status) && !fs::create_directories(folder, error) && error) {
        return "cannot create the data folder " + folder.string() + " (" + error.message() + ")";
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        return "the data folder " + folder.string() + " is not writable (" + std::strerror(errno) +
               ")";
    }
    return std::nullopt;
}

std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Renames `from` unless `to` exists. Atomic where the file system can, so that two runs moving
// files aside at once never put one over the other.
std::error_code RenameUnlessTaken(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return {errno, std::generic_category()};
    }
    if (Exists(to)) {
        return std::make_error_code(std::errc::file_exists);
    }
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

// Moves the file and its journals to a name no earlier file has; the new name, or why not.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& problem) {
    const std::string stem = file.string() + ".corrupt-" + UtcTimestamp();
    fs::path aside = stem;
    std::error_code error;
    for (int n = 2;; ++n) {
        if (!Exists(aside.string() + "-wal")) {
            error = RenameUnlessTaken(file, aside);
            if (error != std::errc::file_exists) {
                break;
            }
        }
        aside = stem + "-" + std::to_string(n);
    }
    if (error) {
        problem = error.message();
        return std::nullopt;
    }
    // The journals belong to the moved database; keep them beside it.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path journal = file.string() + suffix;
        if (Exists(journal)) {
            fs::rename(journal, aside.string() + suffix, error);
        }
    }
    return aside;
}

// The stored values, copied into memory; none when they cannot be read now.
std::optional<SettingsDatabase> CopyIntoMemory(sqlite3* source) {
    SettingsDatabase copy = InMemorySettingsDatabase();
    sqlite3_backup* backup = sqlite3_backup_init(copy.connection->get(), "main", source, "main");
    if (backup == nullptr) {
        return std::nullopt;
    }
    const int step = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE || Run(copy.connection->get(), kCreateTable) != SQLITE_OK) {
        return std::nullopt;
    }
    return copy;
}

std::string WhyNotWritable(const fs::path& file, const Verdict& verdict) {
    switch (verdict.finding) {
    case Finding::InUse:
        return file.string() + " is in use by another process";
    case Finding::ReadOnly:
        return file.string() + " is read-only";
    default:
        return "cannot use " + file.string() + " (" + verdict.detail + ")";
    }
}

// The file is left as it is; the run goes on in memory.
SettingsDatabase RunOnWithoutSaving(const fs::path& file, Attempt& attempt, Log& log) {
    std::optional<SettingsDatabase> copy;
    if (attempt.readable) {
        copy = CopyIntoMemory(attempt.connection->get());
    }
    log.Write("Settings store: " + WhyNotWritable(file, attempt.verdict) + "; running on " +
              (copy ? "the stored values" : "defaults") + ", saving nothing this run");
    return copy ? std::move(*copy) : InMemorySettingsDatabase();
}

// Copies the rows of a damaged store that can still be read into the fresh one: damage to an
// index or to one page need not cost the values on the others. The table is scanned, never its
// index, and a scan that meets damage keeps what it read before. The moved file is only read.
int Salvage(const fs::path& aside, sqlite3* fresh) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(aside.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    const SqliteConnection damaged(handle);
    // A view's rows were never written by the store.
    SqliteStatement table(handle, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = "
                                  "'prefs'");
    if (!table || sqlite3_step(table.get()) != SQLITE_ROW) {
        return 0;
    }
    SqliteStatement rows(handle, "SELECT key, value FROM prefs NOT INDEXED "
                                 "WHERE typeof(key) = 'text' AND value IS NOT NULL");
    SqliteStatement insert(fresh, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    if (!rows || !insert) {
        return 0;
    }
    Run(fresh, "BEGIN");
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        insert.BindText(1, rows.Text(0));
        sqlite3_bind_value(insert.get(), 2, sqlite3_column_value(rows.get(), 1));
        sqlite3_step(insert.get());
        sqlite3_reset(insert.get());
    }
    SqliteStatement count(fresh, "SELECT count(*) FROM prefs");
    if (Run(fresh, "COMMIT") != SQLITE_OK || !count || sqlite3_step(count.get()) != SQLITE_ROW) {
        return 0;
    }
    return sqlite3_column_int(count.get(), 0);
}

std::string WhatWasKept(int kept) {
    if (kept == 0) {
        return "started with defaults";
    }
    return "kept the " + std::to_string(kept) + (kept == 1 ? " value" : " values") +
           " that could still be read";
}

std::string WhyMovedAside(const fs::path& file, const Verdict& verdict) {
    if (verdict.finding == Finding::Foreign) {
        return file.string() + " is no settings store (it holds the tables " + verdict.detail + ")";
    }
    return file.string() + " is not a usable database";
}

} // namespace

SettingsDatabase InMemorySettingsDatabase() {
    sqlite3* handle = nullptr;
    sqlite3_open(":memory:", &handle);
    SettingsDatabase memory{std::make_unique<SqliteConnection>(handle), false};
    Run(handle, kCreateTable);
    return memory;
}

SettingsDatabase OpenSettingsDatabase(const fs::path& file, Log& log) {
    if (const auto problem = FolderProblem(file.has_parent_path() ? file.parent_path() : ".")) {
        log.Write("Settings store: " + *problem + "; settings will not be kept this run");
        return InMemorySettingsDatabase();
    }
    Attempt attempt = Open(file);
    switch (attempt.verdict.finding) {
    case Finding::Usable:
        return {std::move(attempt.connection), true};
    case Finding::Damaged:
    case Finding::Foreign:
        break;
    default:
        return RunOnWithoutSaving(file, attempt, log);
    }
    attempt.connection.reset();
    std::string problem;
    const auto aside = MoveAside(file, problem);
    if (!aside) {
        log.Write("Settings store: " + WhyMovedAside(file, attempt.verdict) +
                  " and could not be moved aside (" + problem +
                  "); settings will not be kept this run");
        return InMemorySettingsDatabase();
    }
    const std::string why =
        attempt.verdict.finding == Finding::Damaged && !attempt.verdict.detail.empty()
            ? " (" + attempt.verdict.detail + ")"
            : "";
    Attempt fresh = Open(file);
    if (fresh.verdict.finding != Finding::Usable) {
        log.Write("Settings store: " + WhyMovedAside(file, attempt.verdict) + "; moved it to " +
                  aside->string() + why);
        log.Write("Settings store: cannot start a fresh store at " + file.string() +
                  "; settings will not be kept this run");
        return InMemorySettingsDatabase();
    }
    // Another program's tables are not taken for settings.
    const int kept =
        attempt.verdict.finding == Finding::Damaged ? Salvage(*aside, fresh.connection->get()) : 0;
    log.Write("Settings store: " + WhyMovedAside(file, attempt.verdict) + "; moved it to " +
              aside->string() + " and " + WhatWasKept(kept) + why);
    return {std::move(fresh.connection), true};
}

} // namespace engine
