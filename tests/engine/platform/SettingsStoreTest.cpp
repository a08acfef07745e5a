#include "engine/platform/SettingsStore.h"

#include "engine/core/Log.h"
#include "support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    engine::Log log;
    engine::CaptureSink& lines = log.Capture();
    fs::path file = dir.Path() / "prefs.sqlite3";
};

TEST_F(SettingsStoreTest, ValuesPersistWithTheirTypes) {
    {
        engine::SettingsStore store(file, log);
        store.SetInt("LEVEL", 3);
        store.SetFloat("HIGH_SCORE", 12.5f);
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
    EXPECT_EQ(store.GetInt("XP", 7), 7);
    EXPECT_FLOAT_EQ(store.GetFloat("LEVEL", 1.5f), 1.5f);
    EXPECT_EQ(store.GetInt("NEVER_WRITTEN", 1), 1);
    store.SetInt("XP", 4);
    EXPECT_EQ(store.GetInt("XP", 0), 4) << "a write replaces the value and its type";
}

TEST_F(SettingsStoreTest, ACorruptFileIsMovedAsideAndDefaultsApply) {
    std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a');
    engine::SettingsStore store(file, log);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("LEVEL", 1), 1);
    store.SetInt("LEVEL", 5);
    EXPECT_EQ(store.GetInt("LEVEL", 1), 5);

    int asideCount = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        asideCount +=
            entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-") ? 1 : 0;
    }
    EXPECT_EQ(asideCount, 1);
    ASSERT_EQ(lines.Lines().size(), 1u);
    EXPECT_NE(lines.Lines()[0].find("moved it to"), std::string::npos);
}

TEST_F(SettingsStoreTest, AnUnwritableFolderFallsBackToMemory) {
    const fs::path blocked = dir.Write("not-a-folder", "x");
    engine::SettingsStore store(blocked / "prefs.sqlite3", log);
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("LEVEL", 2);
    EXPECT_EQ(store.GetInt("LEVEL", 1), 2);
    EXPECT_FALSE(lines.Lines().empty());
}

} // namespace
