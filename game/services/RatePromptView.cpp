/*
 * Connects the rate dialog's labels and buttons to the shared RatePrompt. RatePrompt::Show()
 * creates the dialog and calls Fill(); each button passes its answer back through GameServices,
 * and the view keeps no state about the schedule.
 */
#include "game/services/RatePromptView.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/services/DialogText.h"
#include "game/services/GameServices.h"

namespace game {

void RatePromptView::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<RatePromptView>("RatePromptView")
        .Field("_title", &RatePromptView::_title)
        .Field("_message", &RatePromptView::_message)
        .Method("OnButtonRateNow", &RatePromptView::OnButtonRateNow)
        .Method("OnButtonRemindLater", &RatePromptView::OnButtonRemindLater)
        .Method("OnButtonNeverAsk", &RatePromptView::OnButtonNeverAsk);
}

void RatePromptView::Fill(std::string_view title, std::string_view message) {
    SetDialogText(_title, title);
    SetDialogText(_message, message);
}

// Like the other two answers, this makes RatePrompt destroy the dialog it holds, so nothing that
// uses this component should follow the call.
void RatePromptView::OnButtonRateNow() {
    GameServices::Of(engine()).ReviewPrompt().RateNow();
}

void RatePromptView::OnButtonRemindLater() {
    GameServices::Of(engine()).ReviewPrompt().RemindLater();
}

void RatePromptView::OnButtonNeverAsk() {
    GameServices::Of(engine()).ReviewPrompt().NeverAsk();
}

} // namespace game
