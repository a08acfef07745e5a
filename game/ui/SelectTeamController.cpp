/*
 * Runs the side selection from scene start to the load of the arena. Start publishes the
 * controller through Instance, shows a first camera, resets the match state in GameModel and
 * brings up the music. After that a repeating call cuts between cameras, while Update watches the
 * back key and carries the covered load forward. The side buttons all end in StartSurvival, which
 * leaves the team index in GameModel for the arena and requests the scene; the special characters
 * store their look first.
 */
#include "game/ui/SelectTeamController.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "game/model/Controls.h"
#include "game/model/GameModel.h"
#include "game/model/SceneNames.h"
#include "game/props/BackgroundMusic.h"
#include "game/stickman/SpecialCharacterLook.h"

namespace game {

namespace {
constexpr int kSpecialTeam = 0;
constexpr int kSwatTeam = 1;
constexpr int kPrisonersTeam = 2;
} // namespace

void SelectTeamController::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<SelectTeamController>("SelectTeamController")
        .Field("_cameras", &SelectTeamController::_cameras)
        .Field("_blackLoadingUI", &SelectTeamController::_blackLoadingUI)
        .Field("_level", &SelectTeamController::_level)
        .Field("_musicPrefab", &SelectTeamController::_musicPrefab)
        .Method("OnButtonRed", &SelectTeamController::OnButtonRed)
        .Method("OnButtonBlue", &SelectTeamController::OnButtonBlue)
        .Method("OnButtonZombie", &SelectTeamController::OnButtonZombie)
        .Method("OnButtonRobot", &SelectTeamController::OnButtonRobot)
        .Method("OnButtonSuperhero", &SelectTeamController::OnButtonSuperhero)
        .Method("OnButtonBack", &SelectTeamController::OnButtonBack)
        .Method("SwitchCamera", &SelectTeamController::SwitchCamera);
}

void SelectTeamController::Start() {
    Instance = this;
    if (_blackLoadingUI) {
        _blackLoadingUI->SetActive(false);
    }
    SwitchCamera();
    // The first repeat comes only after a full interval, so the direct call above covers the
    // opening 4 seconds. The method is found by its registered name, so renaming it means changing
    // this string too.
    InvokeRepeating("SwitchCamera", kCameraInterval, kCameraInterval);
    GameModel::MatchInitialized = false;
    GameModel::Reset();
    if (_level) {
        _level->SetActive(true);
    }
    EnsureBackgroundMusic(engine(), _musicPrefab);
}

void SelectTeamController::Update() {
    if (const auto* input = engine().FindSubsystem<engine::Input>();
        input != nullptr && input->GetActionDown(controls::kBack)) {
        OnButtonBack();
    }
    // StartSurvival only files a request; the load moves on through this call, so it has to run
    // each frame.
    survivalLoad_.Update(engine());
}

void SelectTeamController::SwitchCamera() {
    // With no cameras the upper bound below would be -1 and there would be nothing to index.
    if (_cameras.empty()) {
        return;
    }
    // Three cameras give the bounds 0 and 2. The current camera is not excluded, so a cut may land
    // on it again.
    activeCamera_ = engine().random().Range(0, static_cast<int>(_cameras.size()) - 1);
    // Switching all cameras off first leaves at most one active, whichever was on before.
    for (const auto& camera : _cameras) {
        if (camera) {
            camera->SetActive(false);
        }
    }
    if (const auto& chosen = _cameras[static_cast<std::size_t>(activeCamera_)]) {
        chosen->SetActive(true);
    }
}

// Red plays the prisoners and blue the SWAT side, the same pairing the victory scene uses for its
// scores.
void SelectTeamController::OnButtonRed() {
    StartSurvival(kPrisonersTeam);
}

void SelectTeamController::OnButtonBlue() {
    StartSurvival(kSwatTeam);
}

void SelectTeamController::OnButtonZombie() {
    StartSpecialCharacter(SpecialCharacterLook::Zombie);
}

void SelectTeamController::OnButtonRobot() {
    StartSpecialCharacter(SpecialCharacterLook::Robot);
}

void SelectTeamController::OnButtonSuperhero() {
    StartSpecialCharacter(SpecialCharacterLook::Superhero);
}

void SelectTeamController::StartSpecialCharacter(SpecialCharacterLook look) {
    // Only the look differs; the match is the same special-character match for all three.
    ChooseSpecialCharacterLook(engine().GetSubsystem<engine::SettingsStore>(), look);
    StartSurvival(kSpecialTeam);
}

void SelectTeamController::StartSurvival(int teamIndex) {
    GameModel::TeamIndex = teamIndex;
    survivalLoad_.Request(std::string(kSurvivalScene));
    if (_blackLoadingUI) {
        _blackLoadingUI->SetActive(true);
    }
}

void SelectTeamController::OnButtonBack() {
    engine().scenes().LoadScene(std::string(kMenuScene));
}

} // namespace game
