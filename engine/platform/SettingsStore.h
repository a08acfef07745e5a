#pragma once

#include "engine/core/Subsystem.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

class Engine;
class Log;

// The key-value settings store: one SQLite table prefs(key TEXT PRIMARY KEY, value NOT NULL),
// integers as INTEGER, floats as REAL, strings as TEXT, every write committed at once.
// It never fails towards the game: a missing key, or one stored with another type, reads as the
// default; a file that is not a usable database is moved aside and a fresh store begins.
class SettingsStore final : public Subsystem {
public:
    // Opens `file`, or keeps everything in memory when `file` is empty.
    SettingsStore(const std::filesystem::path& file, Log& log);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // False when the store fell back to memory (nothing will persist this run).
    bool IsPersistent() const { return persistent_; }

private:
    struct Database;

    bool Open(const std::filesystem::path& file);
    void OpenInMemory();
    void MoveAside(const std::filesystem::path& file);

    Log& log_;
    std::unique_ptr<Database> db_;
    bool persistent_ = false;
};

// Adds the settings store of the engine's data folder ("prefs.sqlite3" there; in memory when the
// engine has no data folder).
void InstallSettingsStore(Engine& engine);

} // namespace engine
