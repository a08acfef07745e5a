#pragma once

#include "engine/core/Subsystem.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Log;

// What actually opens a page: the desktop's browser, a phone's, or nothing in a headless run.
class BrowserBackend {
public:
    virtual ~BrowserBackend() = default;
    // Nothing when the page was handed to a browser, else why it could not be.
    virtual std::optional<std::string> Open(const std::string& url) = 0;
};

// Opens web pages in the device's browser. Only http and https addresses go out; anything else
// (a file, a script, a program to run) is refused, and every refusal or failure is one log line.
class WebBrowser final : public Subsystem {
public:
    WebBrowser(std::unique_ptr<BrowserBackend> backend, Log& log);

    // True when the page was handed to the browser.
    bool Open(std::string_view url);

    static bool IsWebAddress(std::string_view url);

private:
    std::unique_ptr<BrowserBackend> backend_;
    Log& log_;
};

// The backend of a run without a display: no page can be shown.
class NoBrowser final : public BrowserBackend {
public:
    std::optional<std::string> Open(const std::string& url) override;
};

} // namespace engine
