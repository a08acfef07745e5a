#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/CoveredSceneLoad.h"

#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace game {

enum class SpecialCharacterLook;

// Runs the side selection: starts a fresh match, keeps cutting between the diorama's cameras,
// makes sure the background music plays, and starts the survival match for the side chosen.
class SelectTeamController final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // The controller that started last; the special-character buttons call it.
    static inline engine::Handle<SelectTeamController> Instance;

    static constexpr float kCameraInterval = 4.0f;

    void Start() override;
    void Update() override;

    void OnButtonRed();
    void OnButtonBlue();
    void OnButtonZombie();
    void OnButtonRobot();
    void OnButtonSuperhero();
    // Back to the main menu (also the device's back key).
    void OnButtonBack();
    void SwitchCamera();

    int ActiveCamera() const { return activeCamera_; }

private:
    void StartSurvival(int teamIndex);
    void StartSpecialCharacter(SpecialCharacterLook look);

    std::vector<engine::Handle<engine::GameObject>> _cameras;
    engine::Handle<engine::GameObject> _blackLoadingUI;
    engine::Handle<engine::GameObject> _level;
    // Template path of the background-music object.
    std::string _musicPrefab;
    int activeCamera_ = 0;
    CoveredSceneLoad survivalLoad_;
};

} // namespace game
