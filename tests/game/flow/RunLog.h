#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game_tests {

// The log file of a run of the executable, one entry per line.
std::vector<std::string> ReadLines(const std::filesystem::path& file);
// Index of the first line at or after `from` that starts with `prefix`; npos when none does.
std::size_t Find(const std::vector<std::string>& lines, std::string_view prefix,
                 std::size_t from = 0);

} // namespace game_tests
