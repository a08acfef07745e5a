#include "support/SoftwareGl.h"

#include <dlfcn.h>
#include <string_view>

namespace testing_support {

void KeepSoftwareGlDriverLoaded() {
    constexpr std::string_view kDriver = RY_SOFTWARE_GL_DRIVER;
    if (!kDriver.empty()) {
        // Deliberately never closed.
        dlopen(kDriver.data(), RTLD_NOW | RTLD_NODELETE);
    }
}

} // namespace testing_support
