// A libFuzzer mutator for the targets whose input is a JSON document. Byte flips rarely turn a
// well-formed 40 into 1e30 or a list into a string, yet those are the slips content makes; so
// half the time one value of the parsed document is swapped for an extreme number, a value of
// another type, or a subtree copied from elsewhere in it, and the rest is libFuzzer's own.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using nlohmann::json;

// Deeper documents are left to the byte mutations: reading and writing them here would recurse
// as deep as they nest.
constexpr int kMaxDepth = 100;

bool NestsShallowly(const std::uint8_t* data, std::size_t size) {
    int depth = 0;
    for (std::size_t i = 0; i < size; ++i) {
        depth += data[i] == '[' || data[i] == '{';
        depth -= data[i] == ']' || data[i] == '}';
        if (depth > kMaxDepth) {
            return false;
        }
    }
    return true;
}

void CollectValues(json& value, std::vector<json*>& values) {
    values.push_back(&value);
    if (value.is_structured()) {
        for (json& item : value) {
            CollectValues(item, values);
        }
    }
}

json ExtremeNumber(std::minstd_rand& random) {
    static const json kNumbers[] = {0,      -1,         1,           0.5,        1e-45, -1e-45,
                                    1e30,   -1e30,      3.4e38,      -3.4e38,    1e300, 100000,
                                    100001, 2147483647, -2147483648, 4294967296, 1e10,  255,
                                    256,    31,         32,          64,         65,    -0.0};
    return kNumbers[random() % std::size(kNumbers)];
}

json OtherType(std::minstd_rand& random) {
    static const json kValues[] = {nullptr,
                                   true,
                                   "",
                                   "x",
                                   json::array(),
                                   json::object(),
                                   json::array({0, 0, 0}),
                                   json::array({json::array()})};
    return kValues[random() % std::size(kValues)];
}

// Changes one value of `document` in place.
void MutateValue(json& document, std::minstd_rand& random) {
    std::vector<json*> values;
    CollectValues(document, values);
    json& target = *values[random() % values.size()];
    switch (random() % 4) {
    case 0:
    case 1:
        target = ExtremeNumber(random);
        break;
    case 2:
        target = OtherType(random);
        break;
    default: {
        // Another value of the document, which may hold the one it replaces.
        const json copy = *values[random() % values.size()];
        target = copy;
        break;
    }
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    std::minstd_rand random(seed);
    if (random() % 2 == 0 || !NestsShallowly(data, size)) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    json document = json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    MutateValue(document, random);
    const std::string text = document.dump();
    if (text.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
