/*
 * Queues screenshot files until TakeRequests() collects them, or logs the request when there is no
 * screen.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"

namespace engine {

void ScreenCapture::Request(std::filesystem::path file) {
    if (!screenAvailable_) {
        log_.Write("screen capture: no screen in this run, " + file.string() + " not written");
        return;
    }
    pending_.push_back(std::move(file));
}

} // namespace engine
