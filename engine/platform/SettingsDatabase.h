#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

// An open SQLite connection, closed with its owner.
class SqliteConnection {
public:
    explicit SqliteConnection(sqlite3* handle)
        : handle_(handle) {}
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    sqlite3* get() const { return handle_; }

private:
    sqlite3* handle_;
};

// A prepared statement, finalised with its owner. False when the SQL could not be prepared.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    explicit operator bool() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }
    void BindText(int index, std::string_view text);
    // The column of the current row as text ("" for NULL).
    std::string Text(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

// The database the settings store works on.
struct SettingsDatabase {
    std::unique_ptr<SqliteConnection> connection;
    // False when it lives in memory: nothing written this run is kept.
    bool persistent = false;
};

// Opens the settings file for writing when it is a healthy store of ours, with its prefs table.
// Every other case is said in one log line and never costs a healthy file:
// - a damaged file, one with an unusable prefs table or one holding other tables is moved aside
//   under a name of its own and a fresh store begins, holding the values that could still be
//   read from a damaged store of ours (never from another program's file);
// - a file another process holds locked, or one that is read-only, is left as it is: the run goes
//   on in memory with the values that could be read, saving nothing;
// - a data folder that cannot be created or written keeps the settings in memory.
SettingsDatabase OpenSettingsDatabase(const std::filesystem::path& file, Log& log);

// A fresh store in memory.
SettingsDatabase InMemorySettingsDatabase();

} // namespace engine
