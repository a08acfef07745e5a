/*
 * Compares the button's level with the highest unlocked one, once at Start, and tints or disables
 * it; with 4 unlocked, button 5 is grey, 4 green and 3 untouched.
 */
#include "game/ui/LevelButton.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/model/GameModel.h"

namespace game {

namespace {
constexpr engine::Vec4 kLockedTint{0.5f, 0.5f, 0.5f, 0.5f};
constexpr engine::Vec4 kNextLevelTint{0.0f, 1.0f, 0.0f, 1.0f};
} // namespace

void LevelButton::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<LevelButton>("LevelButton").Field("_levelIndex", &LevelButton::_levelIndex);
}

void LevelButton::Start() {
    const int unlocked = GameModel::LevelUnlocked();
    auto* image = GetComponent<engine::UiImage>();
    if (_levelIndex > unlocked) {
        if (auto* button = GetComponent<engine::UiButton>()) {
            // The tint alone would leave the button working; a listener added after this point
            // would still fire.
            button->RemoveAllClickListeners();
        }
        if (image != nullptr) {
            image->SetColor(kLockedTint);
        }
    } else if (_levelIndex == unlocked && image != nullptr) {
        image->SetColor(kNextLevelTint);
    }
}

} // namespace game
