#include "support/StoreDamage.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace testing_support {

void DamageTheKeyIndex(const std::filesystem::path& store, std::string_view key) {
    std::string bytes;
    {
        std::ifstream in(store, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The store's table is page 2 and its key index page 3, at SQLite's default page size.
    constexpr std::size_t kPageSize = 4096;
    constexpr std::size_t kIndexPage = 2 * kPageSize;
    const std::size_t entry = bytes.find(key, kIndexPage);
    if (entry == std::string::npos || entry + key.size() > kIndexPage + kPageSize) {
        throw std::runtime_error("no index entry for " + std::string(key) + " in " +
                                 store.string());
    }
    ++bytes[entry + key.size() - 1];
    std::ofstream(store, std::ios::binary) << bytes;
}

} // namespace testing_support
