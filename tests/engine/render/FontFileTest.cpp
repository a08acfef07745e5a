/*
 * Checks that a font file mapped into memory has the same bytes as one read the usual way and
 * yields usable glyphs, and that missing, empty or non-font input gives a null pointer.
 */
#include "TestFont.h"
#include "engine/render/text/Font.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(FontFileTest, AMappedFileReadsAsTheSameFont) {
    const auto read = DejaVu();
    const auto mapped = engine::FontFile::Map(kDejaVu);
    ASSERT_NE(read, nullptr) << "fonts-dejavu-core is needed";
    ASSERT_NE(mapped, nullptr);
    // With both ends given, std::equal also compares the lengths, so a mapping that is cut short
    // or padded fails.
    EXPECT_TRUE(std::equal(read->Bytes().begin(), read->Bytes().end(), mapped->Bytes().begin(),
                           mapped->Bytes().end()));
    engine::FontLibrary fonts(mapped);
    EXPECT_GT(fonts.AtSize(24).GlyphFor('A').advance, 0.0f);
}

TEST(FontFileTest, WhatIsNoFontGivesNone) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("font-file-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Map opens the file. The next line leaves an empty file the same way.
    std::ofstream(folder / "text.ttf") << "not a font at all";
    std::ofstream(folder / "empty.ttf");
    EXPECT_EQ(engine::FontFile::Map(folder / "missing.ttf"), nullptr);
    EXPECT_EQ(engine::FontFile::Map(folder / "text.ttf"), nullptr);
    EXPECT_EQ(engine::FontFile::Map(folder / "empty.ttf"), nullptr);
    EXPECT_EQ(engine::FontFile::FromBytes({}), nullptr);
    std::filesystem::remove_all(folder);
}

} // namespace
