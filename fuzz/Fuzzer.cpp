// One libFuzzer target; the build compiles it once per entry of FuzzEntries.h, naming the entry
// in RY_FUZZ_ENTRY.
#include "fuzz/FuzzEntries.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RY_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
