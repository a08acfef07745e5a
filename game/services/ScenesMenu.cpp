/*
 * Draws a column of buttons, one for each non-empty entry of kScenes, and loads the scene whose
 * button is pressed.
 */
#include "game/services/ScenesMenu.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/ImmediateGui.h"

#include <string>

namespace game {

namespace {
const engine::Vec4 kHeadingColor{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Vec4 kSceneColor{1.0f};
} // namespace

void ScenesMenu::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<ScenesMenu>("ScenesMenu");
}

void ScenesMenu::OnGui(engine::ImmediateGui& gui) {
    for (std::size_t i = 0; i < kScenes.size(); ++i) {
        const std::string_view name = kScenes[i];
        // An entry containing '{' is a heading: it is drawn as a green button, but pressing it
        // loads nothing.
        const bool heading = name.find('{') != std::string_view::npos;
        gui.SetColor(heading ? kHeadingColor : kSceneColor);
        // An empty entry draws nothing but still uses up its index, which leaves a gap in the
        // column. Entry 3 always starts three button heights and four margins down.
        if (name.empty()) {
            continue;
        }
        const engine::Rect button{kMargin + kLeft,
                                  kMargin + (kButtonHeight + kMargin) * static_cast<float>(i),
                                  kButtonWidth, kButtonHeight};
        if (gui.Button(button, name) && !heading) {
            engine().scenes().LoadScene(std::string(name));
        }
    }
}

} // namespace game
