#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
class GameObject;
} // namespace engine

namespace game {

// A development tool of the preview rooms: shows one character template at a time, standing
// still, and lets the developer step through the templates (object), the team looks
// (costume), the weapons in the hands and the body's clips (animation), and take a screenshot.
class CharacterPreview final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr float kLeft = 10.0f;
    static constexpr float kTop = 10.0f;
    static constexpr float kWidth = 260.0f;
    static constexpr float kRowHeight = 34.0f;

    void Start() override;
    void OnGui(engine::ImmediateGui& gui) override;

    void NextObject();
    void NextCostume();
    void NextWeapon();
    void NextAnimation();

    const engine::GameObject* Shown() const { return shown_.Get(); }
    const std::string& ClipName() const { return clip_; }
    int Costume() const { return costume_; }

private:
    void Show(std::size_t index);
    // Only what draws and poses stays on: the character must not walk, fight or take input.
    void KeepStill(engine::GameObject& character);

    std::vector<std::string> _templates;
    engine::Handle<engine::GameObject> _stand;

    engine::Handle<engine::GameObject> shown_;
    std::size_t template_ = 0;
    int costume_ = 1;
    std::size_t weapon_ = 0;
    std::size_t clipIndex_ = 0;
    std::string clip_;
};

} // namespace game
