#pragma once

#include "engine/core/Subsystem.h"

#include <filesystem>
#include <vector>

namespace engine {

class Log;

// Screenshots asked for by the game. The window shell writes the pending ones after it has
// drawn the frame; without a screen (headless) a request is only logged.
class ScreenCapture final : public Subsystem {
public:
    explicit ScreenCapture(Log& log)
        : log_(log) {}

    void Request(std::filesystem::path file);
    // The shell that draws frames says so while it runs.
    void SetScreenAvailable(bool available) { screenAvailable_ = available; }
    std::vector<std::filesystem::path> TakeRequests() { return std::move(pending_); }

private:
    Log& log_;
    bool screenAvailable_ = false;
    std::vector<std::filesystem::path> pending_;
};

} // namespace engine
