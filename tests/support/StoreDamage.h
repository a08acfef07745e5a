#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

// Changes the entry of `key` in the key index of a closed settings store file, and nothing
// else: the rows stay whole, so only a full integrity check finds the damage. The store must
// hold keys that sort after `key`, so the index stays in order.
void DamageTheKeyIndex(const std::filesystem::path& store, std::string_view key);

// Fills the page of a closed settings store file that holds `text` with noise, as a torn
// write would leave it.
void DamageThePageHolding(const std::filesystem::path& store, std::string_view text);

} // namespace testing_support
