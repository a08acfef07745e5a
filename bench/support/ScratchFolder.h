/*
 * Gives a benchmark a uniquely named temporary folder that lives exactly as long as the object,
 * with Add filling it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bench_support {

// A content folder a benchmark writes its own scenes and materials into, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X in place, so it needs a writable buffer.
        std::string name = (std::filesystem::temp_directory_path() / "riotyard-bench-XXXXXX");
        if (mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("cannot create a scratch folder for the benchmark");
        }
        root_ = name;
    }
    // A copy would delete the same folder a second time, or while the other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    const std::filesystem::path& Root() const { return root_; }
    void Add(std::string_view relativePath, std::string_view text) const {
        const std::filesystem::path file = root_ / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};

} // namespace bench_support
