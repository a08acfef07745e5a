/*
 * Writes a kill count into a label and picks the font size to suit its length.
 */
#include "game/ui/KillsStatsLabel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/UiLabel.h"

#include <string>

namespace game {

namespace {
constexpr int kFourDigits = 1000;
constexpr float kFontSize = 80.0f;
constexpr float kFourDigitFontSize = 45.0f;
} // namespace

void KillsStatsLabel::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<KillsStatsLabel>("KillsStatsLabel").Field("_text", &KillsStatsLabel::_text);
}

void KillsStatsLabel::SetNumber(int number) {
    if (!_text) {
        return;
    }
    _text->SetText("x" + std::to_string(number));
    // The size is set on each call, so it also grows back: 999 is drawn at 80, 1000 at 45.
    _text->SetFontSize(number < kFourDigits ? kFontSize : kFourDigitFontSize);
}

} // namespace game
