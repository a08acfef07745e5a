#include "game/props/DontDestroyOnLoad.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace game {

void DontDestroyOnLoad::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<DontDestroyOnLoad>("DontDestroyOnLoad");
}

void DontDestroyOnLoad::Start() {
    // Only whole objects survive a load: a marked child takes its root along.
    engine().DontDestroyOnLoad(gameObject());
}

} // namespace game
