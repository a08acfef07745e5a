#include "game/props/PropComponents.h"

#include "game/props/AutoDestruct.h"
#include "game/props/DestroyAfterTime.h"
#include "game/props/DestroySoundOnFinish.h"
#include "game/props/DontDestroyOnLoad.h"
#include "game/props/MoveTransform.h"
#include "game/props/ObjectGroup.h"
#include "game/props/ObjectGroupController.h"

namespace game {

void RegisterPropComponents(engine::ComponentRegistry& registry) {
    ObjectGroup::RegisterType(registry);
    ObjectGroupController::RegisterType(registry);
    AutoDestruct::RegisterType(registry);
    DestroyAfterTime::RegisterType(registry);
    DestroySoundOnFinish::RegisterType(registry);
    DontDestroyOnLoad::RegisterType(registry);
    MoveTransform::RegisterType(registry);
}

} // namespace game
