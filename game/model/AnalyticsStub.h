#pragma once

#include <string_view>

namespace game {

// The analytics service the privacy dialog reports its screens to. Nothing is sent anywhere:
// the game's analytics are the log lines of GameModel::LogEvent.
class AnalyticsStub {
public:
    AnalyticsStub() = delete;

    static void Init() { initialized_ = true; }
    static bool IsInitialized() { return initialized_; }
    static void Track(std::string_view /*screenName*/) {}

    // Back to "not initialised", as at process start. For the game model's process reset only.
    static void ResetProcessState() { initialized_ = false; }

private:
    static inline bool initialized_ = false;
};

} // namespace game
