#pragma once

namespace testing_support {

// Keeps Mesa's software GL driver loaded until the test process ends. SDL unloads it when the
// last window closes, and the driver then leaves 240 bytes behind that LeakSanitizer reports at
// exit; frames of an unloaded library cannot be named in a suppression, so the tests that open
// GL windows keep it loaded instead, and every other leak is still reported. Does nothing where
// the driver is not installed.
void KeepSoftwareGlDriverLoaded();

} // namespace testing_support
