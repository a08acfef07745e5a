/*
 * Keeps typed key-value settings in one SQLite table, in a file or in memory. The constructor
 * settles which: it tries the file, on failure renames it and tries once more, and falls back to
 * memory if that fails too. From then on each getter and setter works through the same connection
 * without knowing where it lives. Reads fall back to the caller's default, and failed writes are
 * logged rather than thrown.
 */
#include "engine/platform/SettingsStore.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <chrono>
#include <ctime>
#include <sqlite3.h>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
// The value column has no declared type, so SQLite keeps each value's own type: a float 2.0 stays
// a float and does not turn into an integer. The typed lookups depend on this.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value NOT NULL)";

std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The formatted stamp takes 16 characters and a terminator. It has no colons or spaces, so it
    // can go straight into a file name.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        // When preparation fails the pointer stays null, which the bool operator reports;
        // finalising null does nothing.
        sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    // A copy would finalise the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    explicit operator bool() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }
    void BindText(int index, std::string_view text) {
        // The explicit length means the view needs no terminator, and SQLITE_TRANSIENT makes
        // SQLite take its own copy, so the view may die before the statement runs.
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};
} // namespace

namespace {
// quick_check reads every page, so a damaged file is caught at start rather than mid-game.
bool PassesQuickCheck(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        return false;
    }
    const auto* verdict = sqlite3_column_text(check.get(), 0);
    // A healthy database answers with the single row "ok"; other text describes a problem.
    return verdict != nullptr && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
}
} // namespace

struct SettingsStore::Database {
    sqlite3* handle = nullptr;
    // SQLite can hand back a handle even when opening fails, so it is closed on that path too;
    // closing null does nothing.
    ~Database() { sqlite3_close(handle); }
};

SettingsStore::SettingsStore(const fs::path& file, Log& log)
    : log_(log) {
    if (file.empty()) {
        OpenInMemory();
        return;
    }
    if (Open(file)) {
        return;
    }
    MoveAside(file);
    if (!Open(file)) {
        log_.Write("Settings store: cannot create " + file.string() +
                   "; settings will not be kept this run");
        OpenInMemory();
    }
}

// Defaulted here, where Database is a complete type, because destroying db_ needs its definition.
SettingsStore::~SettingsStore() = default;

bool SettingsStore::Open(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Held locally until every check has passed. An early return closes the connection, so
    // MoveAside renames a file this store no longer has open.
    auto db = std::make_unique<Database>();
    if (sqlite3_open_v2(file.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_busy_timeout(db->handle, 2000);
    if (!PassesQuickCheck(db->handle)) {
        return false;
    }
    if (sqlite3_exec(db->handle, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db->handle, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    // CREATE TABLE IF NOT EXISTS accepts an existing prefs table of whatever shape. Preparing this
    // query, without running it, fails if the key or value column is absent.
    Statement shape(db->handle, "SELECT key, value FROM prefs LIMIT 1");
    if (!shape) {
        return false;
    }
    db_ = std::move(db);
    persistent_ = true;
    return true;
}

void SettingsStore::OpenInMemory() {
    db_ = std::make_unique<Database>();
    sqlite3_open(":memory:", &db_->handle);
    // The same table as in the file, so getters and setters need no separate path for memory.
    sqlite3_exec(db_->handle, kCreateTable, nullptr, nullptr, nullptr);
    persistent_ = false;
}

void SettingsStore::MoveAside(const fs::path& file) {
    const fs::path aside = fs::path(file.string() + ".corrupt-" + UtcTimestamp());
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        log_.Write("Settings store: " + file.string() +
                   " is not a usable database and could not be " + "moved aside (" +
                   error.message() + ")");
        return;
    }
    // The journal files belong to the damaged database; keep them beside it.
    for (const char* suffix : {"-wal", "-shm"}) {
        // SQLite finds journals by the database name plus a suffix, so they take the new name with
        // the suffix last. Errors are ignored because a journal need not exist.
        fs::rename(fs::path(file.string() + suffix), fs::path(aside.string() + suffix), error);
    }
    log_.Write("Settings store: " + file.string() + " is not a usable database; moved it to " +
               aside.string() + " and started with defaults");
}

namespace {
// The stored value of `key` if it has the wanted SQLite type.
template <class Read>
auto Lookup(sqlite3* db, std::string_view key, int wantedType, Read read)
    -> std::optional<decltype(read(static_cast<sqlite3_stmt*>(nullptr)))> {
    Statement select(db, "SELECT value FROM prefs WHERE key = ?1");
    if (!select) {
        return std::nullopt;
    }
    select.BindText(1, key);
    // The type must match exactly, with no conversion: a value saved by SetInt reads as the
    // default through GetFloat. A missing key ends the same way.
    if (sqlite3_step(select.get()) != SQLITE_ROW ||
        sqlite3_column_type(select.get(), 0) != wantedType) {
        return std::nullopt;
    }
    // The result is built before the statement is finalised, which would invalidate the text
    // pointer GetString copies from.
    return read(select.get());
}
} // namespace

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return Lookup(db_->handle, key, SQLITE_INTEGER,
                  [](sqlite3_stmt* s) { return sqlite3_column_int(s, 0); })
        .value_or(defaultValue);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Lookup(db_->handle, key, SQLITE_FLOAT,
                  [](sqlite3_stmt* s) { return static_cast<float>(sqlite3_column_double(s, 0)); })
        .value_or(defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Lookup(db_->handle, key, SQLITE_TEXT,
                  [](sqlite3_stmt* s) {
                      // The byte count keeps embedded zeros, and the type check has already ruled
                      // out NULL.
                      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                         static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
                  })
        .value_or(std::string(defaultValue));
}

namespace {
// Inserts the key or replaces its value, whatever type it had before. The callback must bind
// parameter 2; left unbound it is NULL, which the NOT NULL column rejects.
template <class Bind>
bool Upsert(sqlite3* db, std::string_view key, Bind bind) {
    Statement upsert(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!upsert) {
        return false;
    }
    upsert.BindText(1, key);
    bind(upsert.get());
    return sqlite3_step(upsert.get()) == SQLITE_DONE;
}
} // namespace

void SettingsStore::SetInt(std::string_view key, int value) {
    if (!Upsert(db_->handle, key, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); })) {
        log_.Write("Settings store: could not save " + std::string(key));
    }
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    // Widening to double is exact, so GetFloat returns the same float. SQLite turns NaN into NULL,
    // so saving one fails and is logged.
    if (!Upsert(db_->handle, key, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, value); })) {
        log_.Write("Settings store: could not save " + std::string(key));
    }
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (!Upsert(db_->handle, key, [value](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        })) {
        log_.Write("Settings store: could not save " + std::string(key));
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    // Ignores the stored type, so a key can exist while a getter of another type still returns its
    // default.
    Statement select(db_->handle, "SELECT 1 FROM prefs WHERE key = ?1");
    if (!select) {
        return false;
    }
    select.BindText(1, key);
    return sqlite3_step(select.get()) == SQLITE_ROW;
}

void SettingsStore::DeleteKey(std::string_view key) {
    Statement remove(db_->handle, "DELETE FROM prefs WHERE key = ?1");
    if (remove) {
        remove.BindText(1, key);
        // Deleting an absent key changes nothing.
        sqlite3_step(remove.get());
    }
}

void InstallSettingsStore(Engine& engine) {
    const fs::path& folder = engine.config().dataDir;
    // An empty folder is passed on as an empty path, which selects the memory store; joining it
    // with the name would give a file in the working directory.
    engine.AddSubsystem<SettingsStore>(folder.empty() ? fs::path() : folder / "prefs.sqlite3",
                                       engine.log());
}

} // namespace engine
