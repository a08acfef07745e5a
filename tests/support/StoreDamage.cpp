#include "support/StoreDamage.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace testing_support {

namespace {

// At SQLite's default page size.
constexpr std::size_t kPageSize = 4096;

std::string ReadBytes(const std::filesystem::path& store) {
    std::ifstream in(store, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t Find(const std::string& bytes, std::string_view text, std::size_t from,
                 const std::filesystem::path& store) {
    const std::size_t at = bytes.find(text, from);
    if (at == std::string::npos) {
        throw std::runtime_error("no " + std::string(text) + " in " + store.string());
    }
    return at;
}

} // namespace

void DamageThePageHolding(const std::filesystem::path& store, std::string_view text) {
    std::string bytes = ReadBytes(store);
    const std::size_t page = Find(bytes, text, kPageSize, store) / kPageSize * kPageSize;
    for (std::size_t i = 0; i < kPageSize; ++i) {
        bytes[page + i] = static_cast<char>(0x5a ^ (i * 37));
    }
    std::ofstream(store, std::ios::binary) << bytes;
}

void DamageTheKeyIndex(const std::filesystem::path& store, std::string_view key) {
    std::string bytes = ReadBytes(store);
    // The store's table is page 2 and its key index page 3.
    constexpr std::size_t kIndexPage = 2 * kPageSize;
    const std::size_t entry = Find(bytes, key, kIndexPage, store);
    if (entry + key.size() > kIndexPage + kPageSize) {
        throw std::runtime_error("no index entry for " + std::string(key) + " in " +
                                 store.string());
    }
    ++bytes[entry + key.size() - 1];
    std::ofstream(store, std::ios::binary) << bytes;
}

} // namespace testing_support
