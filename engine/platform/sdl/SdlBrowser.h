#pragma once

#include "engine/platform/WebBrowser.h"

namespace engine {

// Hands pages to the desktop's (or phone's) browser through SDL.
class SdlBrowser final : public BrowserBackend {
public:
    std::optional<std::string> Open(const std::string& url) override;
};

} // namespace engine
