#pragma once

#include "engine/core/Handle.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

struct RatePromptSchedule {
    int launchesUntilPrompt = 0;
    int hoursUntilPrompt = 0;
    int hoursBetweenPrompts = 0;
    std::string title;
    std::string message;
    bool amazonStore = false;
};

// Our native-style rate-this-app prompt. It keeps its own count of launches, the time of the
// first launch, when it last asked and the player's "never" in the settings store, and shows
// the registered texts with "Rate now", "Remind me later" and "Never ask again" once the
// schedule is due.
class RatePrompt {
public:
    static constexpr std::string_view kTemplate = "Services/RatePrompt";
    static constexpr std::string_view kLaunchCountKey = "RATE_PROMPT_LAUNCH_COUNT";
    static constexpr std::string_view kFirstLaunchKey = "RATE_PROMPT_FIRST_LAUNCH";
    static constexpr std::string_view kLastPromptKey = "RATE_PROMPT_LAST_PROMPT";
    static constexpr std::string_view kNeverKey = "RATE_PROMPT_NEVER";

    explicit RatePrompt(engine::Engine& engine);

    // Registers the schedule and texts, and shows the prompt now when it is due. The first
    // registration of a run counts the run as a launch.
    void Schedule(RatePromptSchedule schedule);
    const std::optional<RatePromptSchedule>& Scheduled() const { return schedule_; }
    bool IsDue() const;
    bool IsShowing() const { return static_cast<bool>(dialog_); }

    // The three answers.
    void RateNow();
    void RemindLater();
    void NeverAsk();

private:
    using Seconds = std::chrono::seconds;

    std::optional<Seconds> StoredTime(std::string_view key) const;
    void StoreTime(std::string_view key, Seconds time);
    Seconds Now() const;
    void CountLaunch();
    void Show();
    void CloseDialog();

    engine::Engine& engine_;
    std::optional<RatePromptSchedule> schedule_;
    bool launchCounted_ = false;
    engine::Handle<engine::GameObject> dialog_;
};

} // namespace game
