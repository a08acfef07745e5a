#include "engine/platform/SettingsStore.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsDatabase.h"

#include <limits>
#include <sqlite3.h>

namespace engine {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(const fs::path& file, Log& log)
    : log_(log) {
    SettingsDatabase database =
        file.empty() ? InMemorySettingsDatabase() : OpenSettingsDatabase(file, log_);
    db_ = std::move(database.connection);
    persistent_ = database.persistent;
}

SettingsStore::~SettingsStore() = default;

namespace {
// The stored value of `key` if it has the wanted SQLite type.
template <class Read>
auto Lookup(sqlite3* db, std::string_view key, int wantedType, Read read)
    -> std::optional<decltype(read(static_cast<sqlite3_stmt*>(nullptr)))> {
    SqliteStatement select(db, "SELECT value FROM prefs WHERE key = ?1");
    if (!select) {
        return std::nullopt;
    }
    select.BindText(1, key);
    if (sqlite3_step(select.get()) != SQLITE_ROW ||
        sqlite3_column_type(select.get(), 0) != wantedType) {
        return std::nullopt;
    }
    return read(select.get());
}
} // namespace

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    // SQLite keeps 64 bits; a value beyond the int range is as foreign as one of another type.
    const auto stored = Lookup(db_->get(), key, SQLITE_INTEGER,
                               [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
    if (!stored || *stored < std::numeric_limits<int>::min() ||
        *stored > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*stored);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Lookup(db_->get(), key, SQLITE_FLOAT,
                  [](sqlite3_stmt* s) { return static_cast<float>(sqlite3_column_double(s, 0)); })
        .value_or(defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Lookup(db_->get(), key, SQLITE_TEXT,
                  [](sqlite3_stmt* s) {
                      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                         static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
                  })
        .value_or(std::string(defaultValue));
}

namespace {
template <class Bind>
bool Upsert(sqlite3* db, std::string_view key, Bind bind) {
    SqliteStatement upsert(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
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
    if (!Upsert(db_->get(), key, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); })) {
        log_.Write("Settings store: could not save " + std::string(key));
    }
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (!Upsert(db_->get(), key, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, value); })) {
        log_.Write("Settings store: could not save " + std::string(key));
    }
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (!Upsert(db_->get(), key, [value](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        })) {
        log_.Write("Settings store: could not save " + std::string(key));
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    SqliteStatement select(db_->get(), "SELECT 1 FROM prefs WHERE key = ?1");
    if (!select) {
        return false;
    }
    select.BindText(1, key);
    return sqlite3_step(select.get()) == SQLITE_ROW;
}

void SettingsStore::DeleteKey(std::string_view key) {
    SqliteStatement remove(db_->get(), "DELETE FROM prefs WHERE key = ?1");
    if (remove) {
        remove.BindText(1, key);
        sqlite3_step(remove.get());
    }
}

void InstallSettingsStore(Engine& engine) {
    const fs::path& folder = engine.config().dataDir;
    engine.AddSubsystem<SettingsStore>(folder.empty() ? fs::path() : folder / "prefs.sqlite3",
                                       engine.log());
}

} // namespace engine
