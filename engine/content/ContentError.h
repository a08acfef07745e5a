#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown while reading content; the loader catches it, reports it with the file and object,
// and carries on with the rest of the file.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
