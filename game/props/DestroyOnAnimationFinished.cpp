/*
 * Offers content one method by name, which destroys the parent object if there is one and
 * otherwise its own.
 */
#include "game/props/DestroyOnAnimationFinished.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace game {

void DestroyOnAnimationFinished::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<DestroyOnAnimationFinished>("DestroyOnAnimationFinished")
        .Method("OnFinished", &DestroyOnAnimationFinished::OnFinished);
}

void DestroyOnAnimationFinished::OnFinished() {
    // An effect placed without a parent is its own whole.
    engine::Transform* parent = transform().Parent();
    // Takes the direct parent, not the root, so an effect attached to a character goes without the
    // character.
    engine::GameObject& effect = parent != nullptr ? parent->gameObject() : gameObject();
    if (!effect.IsDestroyed()) {
        engine().Destroy(effect);
    }
}

} // namespace game
