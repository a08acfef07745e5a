/*
 * Decides when to ask for a store rating, shows the dialog and records the answer. Schedule()
 * counts the run once, keeps the schedule and calls Show() if IsDue() agrees. Launch count, times
 * and the "never" mark live in the settings store, so they carry over between runs, while the
 * schedule and the dialog handle belong to this run. The answers all close the dialog, and two of
 * them also set the mark that ends the prompts.
 */
#include "game/services/RatePrompt.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/WebBrowser.h"
#include "game/services/GameServices.h"
#include "game/services/RatePromptView.h"

#include <charconv>

namespace game {

RatePrompt::RatePrompt(engine::Engine& engine)
    : engine_(engine) {}

// Whole seconds since the calendar clock's epoch, the same unit StoreTime() writes as decimal
// text.
RatePrompt::Seconds RatePrompt::Now() const {
    return std::chrono::duration_cast<Seconds>(
        engine_.GetSubsystem<engine::Calendar>().Now().time_since_epoch());
}

std::optional<RatePrompt::Seconds> RatePrompt::StoredTime(std::string_view key) const {
    const std::string text = engine_.GetSubsystem<engine::SettingsStore>().GetString(key, "");
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text has to be one number that fits. Empty text, "12a" or an overflowing value
    // counts as no stored time.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return Seconds(seconds);
}

void RatePrompt::StoreTime(std::string_view key, Seconds time) {
    engine_.GetSubsystem<engine::SettingsStore>().SetString(key, std::to_string(time.count()));
}

void RatePrompt::CountLaunch() {
    launchCounted_ = true;
    auto& store = engine_.GetSubsystem<engine::SettingsStore>();
    // Saturating, so a huge count stays at its maximum and does not wrap to a negative one that
    // would fail the launch test.
    store.SetInt(kLaunchCountKey, engine::SaturatingAdd(store.GetInt(kLaunchCountKey, 0), 1));
    // Written only when no readable time exists, so later launches do not restart the wait.
    if (!StoredTime(kFirstLaunchKey)) {
        StoreTime(kFirstLaunchKey, Now());
    }
}

void RatePrompt::Schedule(RatePromptSchedule schedule) {
    if (!launchCounted_) {
        CountLaunch();
    }
    schedule_ = std::move(schedule);
    engine_.log().Write("Review prompt scheduled: after " +
                        std::to_string(schedule_->launchesUntilPrompt) + " launches and " +
                        std::to_string(schedule_->hoursUntilPrompt) + " h, then every " +
                        std::to_string(schedule_->hoursBetweenPrompts) + " h");
    // The schedule must be stored by now, because IsDue() and Show() both read it. The second test
    // avoids a second dialog on top of an open one.
    if (IsDue() && !IsShowing()) {
        Show();
    }
}

bool RatePrompt::IsDue() const {
    if (!schedule_) {
        return false;
    }
    const auto& store = engine_.GetSubsystem<engine::SettingsStore>();
    if (store.GetInt(kNeverKey, 0) == 1 ||
        store.GetInt(kLaunchCountKey, 0) < schedule_->launchesUntilPrompt) {
        return false;
    }
    const Seconds now = Now();
    const std::optional<Seconds> first = StoredTime(kFirstLaunchKey);
    // With a wait of 1 hour, 3599 seconds after the first launch is too early and 3600 is enough.
    if (!first || now - *first < std::chrono::hours(schedule_->hoursUntilPrompt)) {
        return false;
    }
    const std::optional<Seconds> last = StoredTime(kLastPromptKey);
    // With no readable last prompt the interval does not apply, so the first prompt depends on the
    // launch count and the first wait alone.
    return !last || now - *last >= std::chrono::hours(schedule_->hoursBetweenPrompts);
}

void RatePrompt::Show() {
    engine::GameObject* dialog =
        engine_.GetSubsystem<engine::Resources>().Instantiate(kTemplate, engine::Vec3(0.0f));
    // Leaving here keeps the last prompt time as it was, so a failed attempt does not start a new
    // interval.
    if (dialog == nullptr) {
        return;
    }
    if (RatePromptView* view = dialog->GetComponent<RatePromptView>()) {
        view->Fill(schedule_->title, schedule_->message);
    }
    dialog_ = dialog;
    // The interval runs from showing, not from the answer, which is why RemindLater() only has to
    // close the dialog.
    StoreTime(kLastPromptKey, Now());
    engine_.log().Write("Review prompt shown");
}

void RatePrompt::CloseDialog() {
    if (engine::GameObject* dialog = dialog_.Get()) {
        engine_.Destroy(*dialog);
    }
    // Clears the handle even when the dialog was already gone, so IsShowing() turns false.
    dialog_.Reset();
}

void RatePrompt::RateNow() {
    CloseDialog();
    // A player who went to rate is not asked again.
    engine_.GetSubsystem<engine::SettingsStore>().SetInt(kNeverKey, 1);
    engine_.GetSubsystem<engine::WebBrowser>().Open(
        GameServices::Of(engine_).Deployment().reviewPage);
}

void RatePrompt::RemindLater() {
    CloseDialog();
}

void RatePrompt::NeverAsk() {
    CloseDialog();
    engine_.GetSubsystem<engine::SettingsStore>().SetInt(kNeverKey, 1);
}

} // namespace game
