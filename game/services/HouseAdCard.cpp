/*
 * Puts three texts on an advert card and forwards its close button to the house-ad network. The
 * network fills the card right after instantiating it.
 */
#include "game/services/HouseAdCard.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/services/DialogText.h"
#include "game/services/GameServices.h"

namespace game {

void HouseAdCard::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<HouseAdCard>("HouseAdCard")
        .Field("_title", &HouseAdCard::_title)
        .Field("_message", &HouseAdCard::_message)
        .Field("_footer", &HouseAdCard::_footer)
        .Method("OnButtonClose", &HouseAdCard::OnButtonClose);
}

void HouseAdCard::Fill(std::string_view title, std::string_view message, std::string_view footer) {
    SetDialogText(_title, title);
    SetDialogText(_message, message);
    SetDialogText(_footer, footer);
}

void HouseAdCard::OnButtonClose() {
    // The card does not destroy itself: the network's Close does that and also restores the time
    // scale.
    GameServices::Of(engine()).HouseAds().Close();
}

} // namespace game
