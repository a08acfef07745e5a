/*
 * Reads a run's log into memory and searches it by prefix; an unreadable file gives no lines, so
 * each later search ends in npos.
 */
#include "game/flow/RunLog.h"

#include <fstream>

namespace game_tests {

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t Find(const std::vector<std::string>& lines, std::string_view prefix, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].starts_with(prefix)) {
            return i;
        }
    }
    return std::string::npos;
}

} // namespace game_tests
