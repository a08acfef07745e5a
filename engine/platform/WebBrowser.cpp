/*
 * Lets an address through to the backend only after a check of its scheme and characters, and
 * turns the backend's optional error text into a true or false result plus one log line.
 */
#include "engine/platform/WebBrowser.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

WebBrowser::WebBrowser(std::unique_ptr<BrowserBackend> backend, Log& log)
    : backend_(std::move(backend))
    , log_(log) {}

bool WebBrowser::IsWebAddress(std::string_view url) {
    const auto host = url.find("://");
    if (host == std::string_view::npos) {
        return false;
    }
    const std::string_view scheme = url.substr(0, host);
    const std::string_view rest = url.substr(host + 3);
    // Control characters and blanks have no place in an address and could split it on the way
    // to the browser.
    const bool clean = std::none_of(rest.begin(), rest.end(), [](char c) {
        // The cast keeps UTF-8 bytes above 0x7f, which are negative where char is signed, from
        // comparing below the blank.
        return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    });
    return (scheme == "https" || scheme == "http") && !rest.empty() && rest.front() != '/' && clean;
}

bool WebBrowser::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        log_.Write("browser: refused to open \"" + std::string(url) +
                   "\": only http:// and https:// addresses open");
        return false;
    }
    if (const auto failure = backend_->Open(std::string(url))) {
        log_.Write("browser: cannot open " + std::string(url) + ": " + *failure);
        return false;
    }
    log_.Write("browser: opened " + std::string(url));
    return true;
}

std::optional<std::string> NoBrowser::Open(const std::string&) {
    return "no browser in a run without a display";
}

} // namespace engine
