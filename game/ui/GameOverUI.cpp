/*
 * Copies the results held in the static GameModel into the panel's labels whenever the component
 * is enabled. Each handle is tested first, so a layout may leave any of them unset.
 */
#include "game/ui/GameOverUI.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/UiLabel.h"
#include "game/model/GameModel.h"
#include "game/ui/HudFormat.h"

#include <string>

namespace game {

void GameOverUI::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<GameOverUI>("GameOverUI")
        .Field("_secondsAmountText", &GameOverUI::_secondsAmountText)
        .Field("_highScoreText", &GameOverUI::_highScoreText)
        .Field("_newRecordText", &GameOverUI::_newRecordText)
        .Field("_playLevelsText", &GameOverUI::_playLevelsText);
}

void GameOverUI::OnEnable() {
    if (_secondsAmountText) {
        // FormatSeconds keeps one decimal, so 61.3 reads "61.3 Seconds".
        _secondsAmountText->SetText(FormatSeconds(GameModel::TimeSurvived) + " Seconds");
    }
    if (_highScoreText) {
        _highScoreText->SetText("Your Top Score: " + FormatSeconds(GameModel::HighScore()) +
                                " seconds");
    }
    if (_playLevelsText) {
        _playLevelsText->SetText(std::to_string(GameModel::LevelIndexMax) + " Levels");
    }
    if (_newRecordText) {
        // Switched both ways, so a badge left on by an earlier showing goes off when there is no
        // new record.
        _newRecordText->SetActive(GameModel::NewHighScore);
    }
}

} // namespace game
