/*
 * Checks which addresses the browser wrapper hands to its backend, what it logs when it refuses
 * one or the backend fails, and that a calendar set to a date reports that date. The fake backend
 * is given away to the browser under test, so it reports through a vector that the fixture owns.
 * Each browser test opens addresses first, then reads that vector or the captured log.
 */
#include "engine/platform/WebBrowser.h"

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's browser: it remembers what it was handed and can be unreachable.
class FakeBrowser final : public engine::BrowserBackend {
public:
    // Only a reference to the vector is kept, so the vector has to outlive the fake. In these
    // tests the browser is a local and the vector a fixture member, which gives that order.
    explicit FakeBrowser(std::vector<std::string>& opened, bool reachable = true)
        : opened_(opened)
        , reachable_(reachable) {}
    // An empty optional means success; a string is the reason for the failure. An unreachable fake
    // returns before it records anything, so the vector holds only accepted addresses.
    std::optional<std::string> Open(const std::string& url) override {
        if (!reachable_) {
            return "no browser answered";
        }
        opened_.push_back(url);
        return std::nullopt;
    }

private:
    std::vector<std::string>& opened_;
    bool reachable_;
};

class WebBrowserTest : public ::testing::Test {
protected:
    engine::Log log;
    // Has to stay below the log, because members are initialised in declaration order and this one
    // calls into it.
    engine::CaptureSink& lines = log.Capture();
    std::vector<std::string> opened;
};

TEST_F(WebBrowserTest, OnlyWebAddressesReachTheBrowser) {
    engine::WebBrowser browser(std::make_unique<FakeBrowser>(opened), log);
    struct Case {
        std::string_view url;
        bool opens;
    };
    for (const Case c :
         {Case{"https://example.org/privacy", true}, Case{"http://example.org", true},
          Case{"HTTPS://example.org", false}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"https://", false},
          Case{"https:///etc/passwd", false}, Case{"https://example.org/a b", false},
          Case{"https://example.org/\n--flag", false}, Case{"", false},
          Case{"example.org", false}}) {
        EXPECT_EQ(browser.Open(c.url), c.opens) << c.url;
    }
    // Compares the whole list in order, so an address that reached the backend although Open
    // returned false would still fail here.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/privacy", "http://example.org"}));
    EXPECT_TRUE(lines.Contains("browser: refused to open \"file:///etc/passwd\": only http:// "
                               "and https:// addresses open"));
}

TEST_F(WebBrowserTest, UnreachableBrowserIsOneLine) {
    engine::WebBrowser browser(std::make_unique<FakeBrowser>(opened, false), log);
    EXPECT_FALSE(browser.Open("https://example.org"));
    EXPECT_EQ(lines.Lines(), (std::vector<std::string>{
                                 "browser: cannot open https://example.org: no browser answered"}));
}

TEST(CalendarTest, ASetTimeIsTheDateTheGameSees) {
    engine::Calendar calendar;
    // The date goes in as midnight local time, so it only comes back as the 20th if Today also
    // reads it in local time.
    calendar.SetNow(engine::LocalMidnight({2018, 5, 20}));
    const engine::CalendarDate today = calendar.Today();
    EXPECT_EQ(today.year, 2018);
    EXPECT_EQ(today.month, 5);
    EXPECT_EQ(today.day, 20);
}

} // namespace
