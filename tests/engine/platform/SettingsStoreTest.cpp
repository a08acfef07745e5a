/*
 * Checks that typed settings survive in an SQLite file and that the store keeps working when that
 * file is damaged, locked, foreign or cannot be written. A test usually prepares the file first,
 * often through a separate raw connection, then opens a store and reads three things: whether it
 * is persistent, which values it returns and what it logged. Unusable files have to be renamed
 * beside the new store, locked or read-only ones left in place. Scopes matter throughout, because
 * a store or connection holds the file until it is destroyed.
 */
#include "engine/platform/SettingsStore.h"

#include "engine/core/Log.h"
#include "support/StoreDamage.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A second connection to a store file, as another process would hold it.
class RawDatabase {
public:
    // Creates the file when there is none, which the schema test uses to build databases from
    // nothing.
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    // Copying is ruled out because two owners would close the same handle twice.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    // Closing also rolls back an unfinished transaction and with it gives up its locks.
    ~RawDatabase() { sqlite3_close(db_); }

    // Takes several statements at once, separated by semicolons. A failure marks the test as
    // failed but returns only from this function, so the caller goes on.
    void Run(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error != nullptr ? error : "");
    }

private:
    sqlite3* db_ = nullptr;
};

class SettingsStoreTest : public ::testing::Test {
protected:
    // Counts each database moved aside once: the -wal and -shm files SQLite keeps next to a
    // database carry the same prefix and are skipped.
    int AsideCount() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            count += name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-wal") &&
                             !name.ends_with("-shm")
                         ? 1
                         : 0;
        }
        return count;
    }

    // The store is closed on return, so the value is in the file and no lock is left when the
    // caller goes on.
    void WriteLevel(int level) {
        engine::SettingsStore store(file, log);
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("LEVEL", level);
    }

    // Searches every line logged in the test so far, not only those of the newest store.
    bool Logged(const std::string& part) const {
        return std::any_of(
            lines.Lines().begin(), lines.Lines().end(),
            [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    testing_support::TempDir dir;
    engine::Log log;
    // Refers into the log, so it has to be declared after it.
    engine::CaptureSink& lines = log.Capture();
    fs::path file = dir.Path() / "prefs.sqlite3";
};

TEST_F(SettingsStoreTest, ValuesPersistWithTheirTypes) {
    {
        engine::SettingsStore store(file, log);
        store.SetInt("LEVEL", 3);
        store.SetFloat("HIGH_SCORE", 12.5f);
        // Quotes and SQL inside a value must be stored as plain text; pasted into a statement,
        // they would break it or drop the table.
        store.SetString("NAME", "it's \"quoted\"; DROP TABLE prefs");
    }
    engine::SettingsStore reopened(file, log);
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetInt("LEVEL", 1), 3);
    EXPECT_FLOAT_EQ(reopened.GetFloat("HIGH_SCORE", 0.0f), 12.5f);
    EXPECT_EQ(reopened.GetString("NAME", ""), "it's \"quoted\"; DROP TABLE prefs");
}

TEST_F(SettingsStoreTest, AKeyOfAnotherTypeOrMissingReadsAsTheDefault) {
    engine::SettingsStore store(file, log);
    store.SetFloat("XP", 0.5f);
    store.SetInt("LEVEL", 2);
    // Types are not converted: 0.5 is not cut to 0, and the integer 2 below does not become 2.0.
    EXPECT_EQ(store.GetInt("XP", 7), 7);
    EXPECT_FLOAT_EQ(store.GetFloat("LEVEL", 1.5f), 1.5f);
    EXPECT_EQ(store.GetInt("NEVER_WRITTEN", 1), 1);
    store.SetInt("XP", 4);
    EXPECT_EQ(store.GetInt("XP", 0), 4) << "a write replaces the value and its type";
}

TEST_F(SettingsStoreTest, AnIntegerBeyondTheIntRangeReadsAsTheDefault) {
    {
        engine::SettingsStore store(file, log);
        store.SetInt("LEVEL", 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // This is 2 to the power of 40. Cut to 32 bits it would read as 0, so getting the default of 7
    // shows that the range is checked.
    sqlite3_exec(db, "UPDATE prefs SET value = 1099511627776 WHERE key = 'LEVEL'", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    EXPECT_EQ(engine::SettingsStore(file, log).GetInt("LEVEL", 7), 7);
}

TEST_F(SettingsStoreTest, ACorruptFileIsMovedAsideAndDefaultsApply) {
    // 4096 equal bytes lack the header an SQLite database starts with, so the file cannot be
    // opened as one.
    std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a');
    engine::SettingsStore store(file, log);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("LEVEL", 1), 1);
    store.SetInt("LEVEL", 5);
    EXPECT_EQ(store.GetInt("LEVEL", 1), 5);

    EXPECT_EQ(AsideCount(), 1);
    // Moving the file is reported once, and the reads and writes that follow log nothing.
    ASSERT_EQ(lines.Lines().size(), 1u);
    EXPECT_NE(lines.Lines()[0].find("moved it to"), std::string::npos);
}

TEST_F(SettingsStoreTest, DamagedStoresMovedAsideInOneSecondKeepNamesOfTheirOwn) {
    // The rounds follow each other within moments. If two files were given the same name, one
    // would replace the other and the count would fall short of three.
    for (int i = 0; i < 3; ++i) {
        std::ofstream(file, std::ios::binary) << std::string(4096, static_cast<char>('a' + i));
        engine::SettingsStore store(file, log);
        EXPECT_TRUE(store.IsPersistent());
    }
    EXPECT_EQ(AsideCount(), 3);
}

// A lock is not damage: the file stays where it is, untouched, and the run goes on in memory.
TEST_F(SettingsStoreTest, AStoreAnotherProcessHoldsIsNeverMovedAside) {
    WriteLevel(4);
    {
        // A writer of the WAL store: reading goes on, writing must wait.
        RawDatabase other(file);
        // Takes the write lock straight away, without waiting for a first write.
        other.Run("BEGIN IMMEDIATE");
        engine::SettingsStore store(file, log);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("LEVEL", 1), 4) << "the stored values are read";
        store.SetInt("LEVEL", 5);
        EXPECT_EQ(store.GetInt("LEVEL", 1), 5) << "this run's values are kept in memory";
        EXPECT_TRUE(Logged("is in use by another process; running on the stored values, saving "
                           "nothing this run"));
        other.Run("ROLLBACK");
    }
    {
        // An exclusive lock in rollback-journal mode: not even reading is possible.
        RawDatabase other(file);
        // Leaving WAL mode needs the file to itself. That works here because the store and the
        // connection of the block above are closed already.
        other.Run("PRAGMA journal_mode=DELETE");
        other.Run("PRAGMA locking_mode=EXCLUSIVE");
        other.Run("BEGIN EXCLUSIVE");
        engine::SettingsStore store(file, log);
        EXPECT_FALSE(store.IsPersistent());
        // The default and not the stored 4, which cannot be read behind the exclusive lock.
        EXPECT_EQ(store.GetInt("LEVEL", 1), 1);
        EXPECT_TRUE(Logged("is in use by another process; running on defaults"));
        other.Run("COMMIT");
    }
    EXPECT_EQ(AsideCount(), 0);
    engine::SettingsStore store(file, log);
    EXPECT_TRUE(store.IsPersistent());
    // Still 4: the 5 written during the first lock stayed in that run's memory and never reached
    // the file.
    EXPECT_EQ(store.GetInt("LEVEL", 1), 4);
}

// A lock let go within the wait costs nothing: the run saves as usual and says nothing.
TEST_F(SettingsStoreTest, AStoreLetGoOfWithinAMomentIsUsedAsUsual) {
    WriteLevel(4);
    RawDatabase other(file);
    other.Run("BEGIN IMMEDIATE");
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Run("ROLLBACK");
    });
    // The constructor has to wait out the roughly 300 ms the other thread holds the lock; giving
    // up sooner would leave this store in memory.
    engine::SettingsStore store(file, log);
    // Joined before the checks, so the thread is finished with the connection before that goes out
    // of scope.
    release.join();
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(lines.Lines().empty()) << lines.Lines().front();
    store.SetInt("LEVEL", 5);
    // A second store reads the value from the file, which shows that it was saved and not just
    // remembered.
    EXPECT_EQ(engine::SettingsStore(file, log).GetInt("LEVEL", 1), 5);
}

// Files a fresh store cannot work with, moved aside with the reason, and the fresh store saves.
// What the store once wrote is kept; a view's rows and another program's tables are not.
TEST_F(SettingsStoreTest, UnusableSchemasAndForeignDatabasesAreMovedAside) {
    // The SQL that builds the file, a part of the reason that must be logged, what the message
    // says was kept, and the value LEVEL reads afterwards, where 1 is the default.
    struct Case {
        const char* schema;
        const char* reason;
        const char* kept;
        int level;
    };
    // The first table has no primary key, so LEVEL occurs twice; the later row wins with 9, and
    // together with XP that makes 2 values. The last case holds a well-formed prefs table, yet its
    // 5 is dropped because other tables stand beside it.
    const Case cases[] = {
        {"CREATE TABLE prefs(key TEXT, value NOT NULL); INSERT INTO prefs VALUES('LEVEL', 8), "
         "('LEVEL', 9), ('XP', 0.5)",
         "the prefs table is not prefs(", "kept the 2 values that could still be read", 9},
        {"CREATE TABLE prefs(key INTEGER PRIMARY KEY, value); INSERT INTO prefs VALUES(4, 4)",
         "the prefs table is not prefs(", "started with defaults", 1},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, extra)", "the prefs table is not prefs(",
         "started with defaults", 1},
        {"CREATE TABLE t(x); CREATE VIEW prefs AS SELECT 1 AS key, 2 AS value",
         "is no settings store (it holds the tables t)", "started with defaults", 1},
        {"CREATE VIEW prefs AS SELECT 'LEVEL' AS key, 2 AS value",
         "\"prefs\" is a view, not a table", "started with defaults", 1},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value NOT NULL); CREATE TABLE users(name); "
         "CREATE TABLE orders(id); INSERT INTO prefs VALUES('LEVEL', 5)",
         "is no settings store (it holds the tables orders, users)", "started with defaults", 1},
    };
    for (const auto& [schema, reason, kept, level] : cases) {
        SCOPED_TRACE(schema);
        // Each case starts from an empty path, without the store the previous round left there.
        fs::remove(file);
        // A temporary, so the connection is closed before the store opens the file.
        RawDatabase(file).Run(schema);
        engine::SettingsStore store(file, log);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(Logged(reason)) << lines.Lines().back();
        // Looks at the last line only, which belongs to this case; a search through the whole log
        // could find an earlier round's message.
        EXPECT_NE(lines.Lines().back().find("moved it to"), std::string::npos);
        EXPECT_NE(lines.Lines().back().find(kept), std::string::npos) << lines.Lines().back();
        EXPECT_EQ(store.GetInt("LEVEL", 1), level);
        store.SetInt("LEVEL", 3);
        EXPECT_EQ(engine::SettingsStore(file, log).GetInt("LEVEL", 1), 3);
    }
    EXPECT_EQ(AsideCount(), static_cast<int>(std::size(cases)));
}

// Damage to the key index alone: the quick check passes it, the integrity check does not. The
// rows themselves are whole, so every value is kept in the fresh store.
TEST_F(SettingsStoreTest, DamageToTheIndexAloneIsFoundAndTheValuesAreKept) {
    {
        engine::SettingsStore store(file, log);
        store.SetInt("AAAA", 1);
        store.SetInt("BBBB", 2);
        store.SetFloat("CCCC", 3.5f);
    }
    // Runs after the store above is closed, so the damage is done to a finished file.
    testing_support::DamageTheKeyIndex(file, "BBBB");

    {
        engine::SettingsStore store(file, log);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(Logged("moved it to")) << (lines.Lines().empty() ? "" : lines.Lines().back());
        EXPECT_TRUE(Logged("and kept the 3 values that could still be read"));
        // The wording of SQLite's own integrity check, passed on in the log as the reason.
        EXPECT_TRUE(Logged("missing from index"));
    }
    engine::SettingsStore store(file, log);
    // The count still includes the line from the first reopening, so this second one must have
    // logged nothing.
    EXPECT_EQ(lines.Lines().size(), 1u) << "the fresh store is healthy";
    EXPECT_EQ(store.GetInt("AAAA", 0), 1);
    EXPECT_EQ(store.GetInt("BBBB", 0), 2);
    EXPECT_EQ(store.GetFloat("CCCC", 0.0f), 3.5f) << "a value keeps its type";
    EXPECT_EQ(AsideCount(), 1);
}

// A torn page of rows costs those rows, not the store: the rows on the pages before it are
// kept in the fresh store.
TEST_F(SettingsStoreTest, ADamagedPageOfRowsCostsOnlyWhatItHeld) {
    // 300 rows of some 70 characters come to more than 20 KB, enough to spread over several pages
    // of the file.
    constexpr int kKeys = 300;
    const auto value = [](int i) { return "value-" + std::to_string(i) + std::string(60, '.'); };
    {
        engine::SettingsStore store(file, log);
        for (int i = 0; i < kKeys; ++i) {
            // Adding 1000 gives each key the same length, from KEY1000 to KEY1299, so sorting by
            // key matches the order of writing.
            store.SetString("KEY" + std::to_string(1000 + i), value(i));
        }
    }
    // The page with the last value is hit, so the rows written first lie on pages ahead of the
    // damage.
    testing_support::DamageThePageHolding(file, value(kKeys - 1));

    engine::SettingsStore store(file, log);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(Logged("moved it to")) << lines.Lines().back();
    int kept = 0;
    for (int i = 0; i < kKeys; ++i) {
        const std::string stored = store.GetString("KEY" + std::to_string(1000 + i), "");
        // No stored value is empty, so an empty answer means the row was lost. Anything else has
        // to match in full.
        EXPECT_TRUE(stored.empty() || stored == value(i)) << "no value is garbled";
        kept += stored.empty() ? 0 : 1;
    }
    EXPECT_GT(kept, kKeys / 2);
    EXPECT_LT(kept, kKeys);
    EXPECT_EQ(store.GetString("KEY1000", ""), value(0));
    // The number in the message must equal the values that can really be read back.
    EXPECT_TRUE(Logged("and kept the " + std::to_string(kept) + " values"));
}

TEST_F(SettingsStoreTest, AFolderThatCannotHoldTheStoreIsNamedAndNothingIsSaved) {
    // A plain file stands where a folder is needed: in the first case as the store's own folder,
    // in the second one level further up, where creating the missing folder fails.
    const fs::path blocked = dir.Write("not-a-folder", "x");
    const std::pair<fs::path, std::string> cases[] = {
        {blocked / "prefs.sqlite3", "the data folder " + blocked.string() +
                                        " is a file, not a folder; settings will not be kept"},
        {blocked / "deeper" / "prefs.sqlite3", "cannot create the data folder "},
    };
    for (const auto& [path, expected] : cases) {
        engine::SettingsStore store(path, log);
        EXPECT_FALSE(store.IsPersistent());
        store.SetInt("LEVEL", 2);
        // Without a file the store still answers with what was set during this run.
        EXPECT_EQ(store.GetInt("LEVEL", 1), 2);
        EXPECT_NE(lines.Lines().back().find(expected), std::string::npos) << lines.Lines().back();
    }
    EXPECT_EQ(AsideCount(), 0);
}

// Permissions only bind an unprivileged process, so the store is opened in a child that gives
// up root first when it has it.
void OpenAsUnprivileged(const fs::path& file, const std::string& expected, int storedLevel) {
    // The group goes first, because a process that has given up root may no longer change it. Exit
    // code 2 keeps a failure here apart from a failed check, which gives 1.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        std::exit(2);
    }
    // The parent cannot see what the child logs or reads, so the child checks everything itself
    // and answers with its exit code alone.
    engine::Log log;
    engine::CaptureSink& lines = log.Capture();
    engine::SettingsStore store(file, log);
    // Only the first line is compared, so the reason has to be the first thing the store logs.
    const bool said =
        !lines.Lines().empty() && lines.Lines()[0].find(expected) != std::string::npos;
    std::exit(!store.IsPersistent() && said && store.GetInt("LEVEL", 1) == storedLevel ? 0 : 1);
}

TEST_F(SettingsStoreTest, AReadOnlyFolderOrFileIsNamedAndNothingIsSaved) {
    const fs::path folder = dir.Path() / "data";
    fs::create_directories(folder);
    const fs::path inFolder = folder / "prefs.sqlite3";
    // Others may pass through the outer folder but not list it, which is enough for the child to
    // reach the one inside.
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EXIT(OpenAsUnprivileged(inFolder,
                                   "the data folder " + folder.string() +
                                       " is not writable (Permission denied)",
                                   1),
                ::testing::ExitedWithCode(0), "");

    // Opened up again so that the store below can create its file, which the next check then makes
    // read-only.
    fs::permissions(folder, fs::perms::all);
    {
        engine::SettingsStore store(inFolder, log);
        store.SetInt("LEVEL", 6);
    }
    // Outside WAL mode the database can be read without its -wal and -shm files, so the read-only
    // case depends on the main file alone.
    RawDatabase(inFolder).Run("PRAGMA journal_mode=DELETE");
    fs::permissions(inFolder, fs::perms::owner_read | fs::perms::others_read);
    EXPECT_EXIT(OpenAsUnprivileged(inFolder,
                                   inFolder.string() + " is read-only; running on the "
                                                       "stored values, saving nothing",
                                   6),
                ::testing::ExitedWithCode(0), "");
    fs::permissions(inFolder, fs::perms::owner_all);
    // The stored 6 is still there, so the attempt on the read-only file changed nothing.
    EXPECT_EQ(engine::SettingsStore(inFolder, log).GetInt("LEVEL", 1), 6);
}

} // namespace
