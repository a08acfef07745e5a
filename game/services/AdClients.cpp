/*
 * Translates one yes-or-no consent answer into the settings calls of the analytics, Chartboost and
 * AppLovin clients.
 */
#include "game/services/AdClients.h"

namespace game {

void ApplyTrackingConsent(const AdClients& clients, bool trackingAllowed) {
    if (trackingAllowed) {
        clients.analytics.SetLimitUserTracking(false);
        clients.chartboost.RestrictDataCollection(false);
        clients.appLovin.SetHasUserConsent("true");
        return;
    }
    // A refusal sends two settings beyond the counterparts of the allowed branch: Chartboost's
    // data use and AppLovin's age restriction.
    clients.analytics.SetLimitUserTracking(true);
    clients.chartboost.RestrictDataCollection(true);
    clients.chartboost.SetPiDataUseConsent(ChartboostDataUseConsent::NoBehavioral);
    clients.appLovin.SetHasUserConsent("false");
    clients.appLovin.SetIsAgeRestrictedUser("true");
}

} // namespace game
