/*
 * Hands one component registry to the static RegisterType of each type listed below, so that a
 * single call makes the whole set known. Each type describes itself there: Rotate and SceneButton,
 * for instance, pass a type name and then bind field names to their own members. Nothing is stored
 * here and no result is checked; the code only decides which types take part.
 */
#include "game/props/PropComponents.h"

#include "game/props/AddRandomForce.h"
#include "game/props/AnimatedUVs.h"
#include "game/props/AnimationActivator.h"
#include "game/props/AnimationButtons.h"
#include "game/props/AnimationTrigger.h"
#include "game/props/AutoDestruct.h"
#include "game/props/Billboard.h"
#include "game/props/BlinkImageSequenceEye.h"
#include "game/props/BlinksImageSequenceController.h"
#include "game/props/DeactivateAfterTime.h"
#include "game/props/DestroyAfterTime.h"
#include "game/props/DestroyOnAnimationFinished.h"
#include "game/props/DestroySoundOnFinish.h"
#include "game/props/DontDestroyOnLoad.h"
#include "game/props/EnableDisableObjects.h"
#include "game/props/FairyCostumeSettings.h"
#include "game/props/FairyCostumes.h"
#include "game/props/GateActivator.h"
#include "game/props/LookAtStickman.h"
#include "game/props/MoveTransform.h"
#include "game/props/ObjectGroup.h"
#include "game/props/ObjectGroupController.h"
#include "game/props/PlayRandomSound.h"
#include "game/props/Rotate.h"
#include "game/props/SceneButton.h"
#include "game/props/SceneButtonActivator.h"
#include "game/props/SetSortingOrder.h"
#include "game/props/ZombieIdleSounds.h"

namespace game {

// A new prop component needs a line here besides its own RegisterType, since nothing in this
// function finds types by itself. The registry is borrowed for the length of the call.
void RegisterPropComponents(engine::ComponentRegistry& registry) {
    AddRandomForce::RegisterType(registry);
    AnimatedUVs::RegisterType(registry);
    AnimationActivator::RegisterType(registry);
    AnimationButtons::RegisterType(registry);
    AnimationTrigger::RegisterType(registry);
    AutoDestruct::RegisterType(registry);
    Billboard::RegisterType(registry);
    BlinkImageSequenceEye::RegisterType(registry);
    BlinksImageSequenceController::RegisterType(registry);
    DeactivateAfterTime::RegisterType(registry);
    DestroyAfterTime::RegisterType(registry);
    DestroyOnAnimationFinished::RegisterType(registry);
    DestroySoundOnFinish::RegisterType(registry);
    DontDestroyOnLoad::RegisterType(registry);
    EnableDisableObjects::RegisterType(registry);
    FairyCostumeSettings::RegisterType(registry);
    FairyCostumes::RegisterType(registry);
    LookAtStickman::RegisterType(registry);
    MoveTransform::RegisterType(registry);
    ObjectGroup::RegisterType(registry);
    ObjectGroupController::RegisterType(registry);
    PlayRandomSound::RegisterType(registry);
    Rotate::RegisterType(registry);
    SetSortingOrder::RegisterType(registry);
    ZombieIdleSounds::RegisterType(registry);
    // SceneButton's _activator field is a handle to a SceneButtonActivator, so the button and what
    // it sets off both need their types registered.
    SceneButtonActivator::RegisterType(registry);
    GateActivator::RegisterType(registry);
    SceneButton::RegisterType(registry);
}

} // namespace game
