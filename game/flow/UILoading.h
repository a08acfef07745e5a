#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class UiImage;
} // namespace engine

namespace game {

// The loading overlay of a scene that has just opened: it starts opaque and fades out over
// about a second of game time, then removes itself.
class UILoading final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::UiImage> _image;
};

} // namespace game
