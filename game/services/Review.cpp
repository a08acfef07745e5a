#include "game/services/Review.h"

#include "engine/content/ComponentRegistry.h"
#include "game/model/GameModel.h"
#include "game/services/GameServices.h"

namespace game {

namespace {
constexpr int kLaunchesUntilPrompt = 2;
constexpr int kHoursUntilPrompt = 1;
constexpr int kHoursBetweenPrompts = 1;
} // namespace

void Review::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<Review>("Review");
}

void Review::Start() {
    RatePromptSchedule schedule;
    schedule.launchesUntilPrompt = kLaunchesUntilPrompt;
    schedule.hoursUntilPrompt = kHoursUntilPrompt;
    schedule.hoursBetweenPrompts = kHoursBetweenPrompts;
    schedule.title = kTitle;
    schedule.message = GameModel::IsAmazonStore ? kAmazonMessage : kGooglePlayMessage;
    // The prompt's store parameter stays false on both builds; the review page of the build's
    // store comes from the deployment settings.
    schedule.amazonStore = false;
    GameServices::Of(engine()).ReviewPrompt().Schedule(std::move(schedule));
}

} // namespace game
