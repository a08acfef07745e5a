// The settings store as the game meets it: files that are damaged, foreign, locked or out of
// reach, and runs killed at any moment. None may cost progress that was committed.
#include "GameProcess.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/StoreDamage.h"
#include "support/TestWorld.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using app_tests::ReadAll;
using app_tests::RunGame;

// Creates the file when it is missing, as sqlite3_open does. A failing statement fails the test
// but only returns from here, so the caller still runs on.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << sql << ": " << (error != nullptr ? error : "");
}

// The launch count as committed, read as another process would: read-only, beside the writer.
int CommittedLaunchCount(const fs::path& file) {
    sqlite3* db = nullptr;
    // Stays the answer while the file, the table or the key is missing. KillTest starts from the
    // same 1, so its first wait lasts until a higher count is stored.
    int count = 1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'APP_LAUNCH_COUNT'", -1,
                           &select, nullptr);
        if (select != nullptr && sqlite3_step(select) == SQLITE_ROW) {
            count = sqlite3_column_int(select, 0);
        }
        // Must come before the close, which sqlite3_close refuses while a statement is still open.
        // A null statement is allowed here.
        sqlite3_finalize(select);
    }
    // Needed after a failed open too, since SQLite usually hands out a handle even then.
    sqlite3_close(db);
    return count;
}

// Another process holding the store's write lock until it is destroyed.
class LockHolder {
public:
    // Forks a child that takes the lock and reports over the `ready` pipe, then sleeps on the
    // `release` pipe. The parent blocks until the report, so once the constructor returns,
    // Locked() tells whether the lock is held.
    explicit LockHolder(const fs::path& file) {
        int ready[2];
        int release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            // The child's own copy of the write end would keep its read below from ever seeing the
            // end of the pipe.
            close(release[1]);
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            // BEGIN IMMEDIATE takes the write lock right away, where a plain BEGIN would wait for
            // the first write.
            const char locked =
                sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK ? 'y'
                                                                                            : 'n';
            char ignored = 0;
            if (write(ready[1], &locked, 1) == 1) {
                // Returns when the parent closes its end.
                [[maybe_unused]] const auto got = read(release[0], &ignored, 1);
            }
            // The system drops the file lock with the process. _exit also keeps the child from
            // running the exit handlers it copied from the test program.
            _exit(0);
        }
        // With this copy closed, a child that dies before reporting ends the read below with 0
        // bytes, and locked_ becomes false instead of the test hanging.
        close(ready[1]);
        close(release[0]);
        char locked = 'n';
        locked_ = read(ready[0], &locked, 1) == 1 && locked == 'y';
        close(ready[0]);
        release_ = release[1];
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder() {
        // Closing comes first: it wakes the child from its read. Waiting first would block
        // forever. After the wait the child is gone, and its lock with it.
        close(release_);
        waitpid(pid_, nullptr, 0);
    }

    bool Locked() const { return locked_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

struct DataFolder {
    fs::path path;
    // Owned here so that the lock lasts from the preparation until the test resets it.
    std::unique_ptr<LockHolder> lock = nullptr;
    // The run gives up root first, so that permissions bind it.
    bool unprivileged = false;
};

struct StoreCase {
    const char* name;
    std::function<DataFolder(const testing_support::TempDir&)> prepare;
    // Expected in the run's log.
    std::string said;
    // Files moved aside.
    int movedAside = 0;
    // The launch count stored after the run: 2 when its start was saved in a fresh store; 0
    // when there is no store file at all.
    int storedAfter = 2;

    // GoogleTest finds this by argument lookup and prints the case's name in its messages instead
    // of the raw bytes of the struct.
    friend void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }
};

// Can be called repeatedly for one `dir`, since create_directories accepts a folder that is
// already there.
fs::path Data(const testing_support::TempDir& dir) {
    fs::create_directories(dir.Path() / "data");
    return dir.Path() / "data";
}

DataFolder WithSchema(const testing_support::TempDir& dir, const char* schema) {
    RunSql(Data(dir) / "prefs.sqlite3", schema);
    return DataFolder{Data(dir)};
}

// Building the list touches no files. Each `prepare` runs later, inside its own test, on that
// test's temporary folder.
std::vector<StoreCase> StoreCases() {
    return {
        {"HeldByAnotherProcess",
         [](const testing_support::TempDir& dir) {
             const fs::path file = Data(dir) / "prefs.sqlite3";
             {
                 engine::Log log;
                 // The temporary store is destroyed at the end of this statement, before
                 // LockHolder opens the file. A run that saved would change the 5; the case
                 // expects it unchanged.
                 engine::SettingsStore(file, log).SetInt("APP_LAUNCH_COUNT", 5);
             }
             return DataFolder{Data(dir), std::make_unique<LockHolder>(file)};
         },
         "is in use by another process; running on the stored values, saving nothing this run", 0,
         5},
        {"PrefsWithoutItsPrimaryKey",
         [](const auto& dir) { return WithSchema(dir, "CREATE TABLE prefs(key TEXT, value)"); },
         "is not a usable database; moved it to", 1},
        {"PrefsIsAView",
         [](const auto& dir) {
             return WithSchema(dir, "CREATE VIEW prefs AS SELECT 'A' AS key, 1 AS value");
         },
         "is not a usable database; moved it to", 1},
        {"ForeignDatabase",
         [](const auto& dir) { return WithSchema(dir, "CREATE TABLE users(name TEXT)"); },
         "is no settings store (it holds the tables users); moved it to", 1},
        {"OnlyTheIndexDamaged",
         [](const testing_support::TempDir& dir) {
             const fs::path file = Data(dir) / "prefs.sqlite3";
             {
                 engine::Log log;
                 engine::SettingsStore store(file, log);
                 // These two writes are the 2 values the log must report as kept. The stored 9
                 // must come back as 10, because the run adds its own start; a fresh store would
                 // show 2.
                 store.SetInt("APP_LAUNCH_COUNT", 9);
                 store.SetInt("XP_TEST", 1);
             }
             testing_support::DamageTheKeyIndex(file, "APP_LAUNCH_COUNT");
             return DataFolder{Data(dir)};
         },
         "and kept the 2 values that could still be read", 1, 10},
        {"AFileInTheFoldersPlace",
         [](const testing_support::TempDir& dir) {
             return DataFolder{dir.Write("data", "not a folder")};
         },
         "is a file, not a folder; settings will not be kept this run", 0, 0},
        {"AFolderThatCannotBeCreated",
         [](const testing_support::TempDir& dir) {
             // The parent of the data path is a regular file, so creating the folder fails
             // whatever the user's rights.
             return DataFolder{dir.Write("blocked", "x") / "data"};
         },
         "cannot create the data folder", 0, 0},
        {"AReadOnlyFolder",
         [](const testing_support::TempDir& dir) {
             // Others may list and enter the folder but not write to it. Root is not held back by
             // these bits, hence the `true` below.
             fs::permissions(Data(dir), fs::perms::owner_all | fs::perms::others_read |
                                            fs::perms::others_exec);
             return DataFolder{Data(dir), nullptr, true};
         },
         "is not writable (Permission denied); settings will not be kept this run", 0, 0},
    };
}

class StoreRunTest : public ::testing::TestWithParam<StoreCase> {
protected:
    // Counts the stores set aside, not their files: a ".corrupt-" file with its "-wal" and "-shm"
    // companions counts as one. When `data` is missing or is a file, the iterator starts at its
    // end and the count is 0.
    int MovedAside(const fs::path& data) const {
        int count = 0;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(data, error)) {
            const std::string name = entry.path().filename().string();
            count += name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") &&
                             !name.ends_with("-shm")
                         ? 1
                         : 0;
        }
        return count;
    }

    testing_support::TempDir dir;
};

// Prepares the case's folder, runs the game on it for three frames, then checks four things: a
// clean exit, the expected words in the log, the number of stores moved aside and the launch count
// left on disk.
TEST_P(StoreRunTest, TheRunSaysWhatIsWrongAndNeverCostsAHealthyFile) {
    const StoreCase& c = GetParam();
    DataFolder data = c.prepare(dir);
    if (data.lock) {
        ASSERT_TRUE(data.lock->Locked());
    }
    // The unprivileged run needs a log it may write and a working folder it may enter.
    const fs::path logs = dir.Path() / "logs";
    fs::create_directories(logs);
    fs::permissions(logs, fs::perms::all);
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_exec);
    // Only root can switch to another user, so the prefix is left out for everyone else.
    const std::string user = data.unprivileged && geteuid() == 0
                                 ? "setpriv --reuid=65534 --regid=65534 --clear-groups "
                                 : "";
    // The shell opens output.txt before setpriv gives up root, so the other user needs no right to
    // write in the working folder.
    const auto run =
        app_tests::RunProgram(user + RIOTYARD_EXECUTABLE +
                                  " --headless --scene Survival --frames 3 --seed 1 --data-dir " +
                                  data.path.string() + " --log " + (logs / "run.log").string(),
                              dir);
    // Held until the run has ended, so the game meets the lock from start to finish. The reset
    // also waits for the child before the file is read.
    data.lock.reset();

    EXPECT_EQ(run.status, 0) << run.output;
    const std::string log = ReadAll(logs / "run.log");
    EXPECT_NE(log.find(c.said), std::string::npos) << log.substr(0, 400);
    EXPECT_EQ(MovedAside(data.path), c.movedAside);
    const fs::path file = data.path / "prefs.sqlite3";
    // A missing file has to be checked by itself, because CommittedLaunchCount would answer 1 for
    // it.
    if (c.storedAfter == 0) {
        EXPECT_FALSE(fs::exists(file));
    } else {
        EXPECT_EQ(CommittedLaunchCount(file), c.storedAfter);
    }
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, StoreRunTest, ::testing::ValuesIn(StoreCases()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(StoreAsideTest, ThreeDamagedStoresInOneSecondLeaveThreeFiles) {
    testing_support::TempDir dir;
    for (int i = 0; i < 3; ++i) {
        // Each pass fills the store with its own letter, 'a', 'b' or 'c', so one byte later tells
        // which file survived. A name used twice for moved files would lose a letter.
        dir.Write("data/prefs.sqlite3", std::string(8192, static_cast<char>('a' + i)));
        ASSERT_EQ(RunGame("--headless --scene Survival --frames 1 --data-dir " +
                              (dir.Path() / "data").string(),
                          dir)
                      .status,
                  0);
    }
    std::vector<std::string> contents;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "data")) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            contents.push_back(ReadAll(entry.path()).substr(0, 1));
        }
    }
    // A directory is listed in no fixed order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"a", "b", "c"})) << "each kept whole";
}

// A run that restarts the arena over and over, each start saving the launch count, killed at
// random moments: whatever another reader saw committed must be there after the kill, and the
// store must open as healthy.
TEST(KillTest, ProgressCommittedBeforeAKillSurvivesIt) {
    testing_support::TempDir dir;
    std::string restarts;
    // Each round pauses at one frame and restarts three frames later: 20 and 23, then 60 and 63,
    // up to 99980 and 99983. That makes 2500 restarts, so saves keep coming while the test picks
    // its moment.
    for (int frame = 20; frame < 100000; frame += 40) {
        restarts += std::to_string(frame) + " click Canvas/Game/ButtonPause\n" +
                    std::to_string(frame + 3) + " click Canvas/GamePause/ButtonRestart\n";
    }
    const fs::path script = dir.Write("restarts.txt", restarts);
    const fs::path data = dir.Path() / "data";
    const fs::path file = data / "prefs.sqlite3";
    // A fixed seed repeats the same delays in each run of the test, though not the exact point at
    // which a kill lands.
    constexpr unsigned kSeed = 20251230;
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> moment(0, 1500);
    constexpr int kTrials = 24;
    int lastCount = 1;
    // The trials share one store, so the count climbs from trial to trial and each starts from
    // what the last kill left.
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial) + " of seed " + std::to_string(kSeed));
        app_tests::GameProcess game({"--headless", "--scene", "Survival", "--seed",
                                     std::to_string(trial), "--data-dir", data.string(), "--input",
                                     script.string()});
        // Killed once it is saving, at a random moment among its saves.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Waits for the first save of this trial. If none comes within 60 seconds, the ASSERT_GT
        // below reports it.
        while (CommittedLaunchCount(file) == lastCount &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        // Has to be read before the kill: a value read afterwards could not show that a commit was
        // lost.
        const int committed = CommittedLaunchCount(file);
        game.KillNow();
        ASSERT_GT(committed, lastCount) << "the run saved nothing";

        engine::Log log;
        // Capturing starts before the store opens, so that a message about damage or recovery on
        // opening is caught and fails the trial.
        engine::CaptureSink& lines = log.Capture();
        engine::SettingsStore store(file, log);
        ASSERT_TRUE(store.IsPersistent());
        ASSERT_TRUE(lines.Lines().empty()) << lines.Lines().front();
        const int count = store.GetInt("APP_LAUNCH_COUNT", 1);
        // Not an equality, because the game may commit again between the read and the kill. With 7
        // read before, 8 is fine and 6 means lost progress.
        EXPECT_GE(count, committed);
        lastCount = count;
    }
}

} // namespace
