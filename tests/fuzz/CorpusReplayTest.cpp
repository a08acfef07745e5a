// Every input that ever made a fuzz target fail, fed again to the same entry through the real
// loaders. Each must now be a content or usage error at most; a sanitizer build of the suite
// also catches any memory or undefined-behaviour fault they would still cause.
#include "fuzz/FuzzEntries.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusOf(std::string_view target) {
    std::vector<fs::path> inputs;
    const fs::path folder = fs::path(RY_REGRESSION_CORPUS) / target;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

class CorpusReplayTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(CorpusReplayTest, EveryInputThatOnceFailedRunsClean) {
    const auto inputs = CorpusOf(GetParam());
    ASSERT_FALSE(inputs.empty()) << "no regression inputs for " << GetParam();
    const fuzz::Entry entry = fuzz::Entries().at(GetParam());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        std::ifstream in(input, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        EXPECT_NO_THROW(entry(bytes));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplayTest,
                         ::testing::Values("scene", "template", "clip", "input_script",
                                           "command_line", "deployment"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
