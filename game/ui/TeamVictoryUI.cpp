/*
 * Announces the result from the scores in GameModel, then prepares the state the next arena start
 * reads and schedules the return to it. The scores are only marked for a reset here.
 */
#include "game/ui/TeamVictoryUI.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"

namespace game {

void TeamVictoryUI::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<TeamVictoryUI>("TeamVictoryUI")
        .Field("_textBlueWins", &TeamVictoryUI::_textBlueWins)
        .Field("_textRedWins", &TeamVictoryUI::_textRedWins)
        .Field("_textDraw", &TeamVictoryUI::_textDraw)
        .Method("LoadSurvival", &TeamVictoryUI::LoadSurvival);
}

void TeamVictoryUI::Start() {
    // All three texts are hidden first, so only the winner's can be visible.
    for (const auto* text : {&_textBlueWins, &_textRedWins, &_textDraw}) {
        if (*text) {
            (*text)->SetActive(false);
        }
    }
    const int red = GameModel::PrisonersScore;
    const int blue = GameModel::SwatScore;
    // A tie such as 3:3 fails both comparisons and falls through to the draw text.
    const auto& winner = red > blue ? _textRedWins : blue > red ? _textBlueWins : _textDraw;
    if (winner) {
        winner->SetActive(true);
    }
    // The next arena start rolls a fresh match clock and starts the scores at 0:0.
    GameModel::MatchInitialized = false;
    GameModel::ScoresResetPending = true;
    Invoke("LoadSurvival", kSecondsBeforeNextMatch);
}

void TeamVictoryUI::LoadSurvival() {
    engine().scenes().LoadScene("Survival");
}

} // namespace game
