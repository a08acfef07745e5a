#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

#include <string>

namespace testing_support {

// A headless world with input and UI installed, a 1280 x 720 screen and a root "Canvas" of the
// same reference resolution, so one canvas unit is one pixel until a test changes that.
class UiFixture {
public:
    explicit UiFixture(TestWorldOptions options = {})
        : world_(WithUi(std::move(options))) {
        canvas_ = &world_.Create("Canvas");
        canvas_->AddComponent<engine::UiCanvas>();
    }

    TestWorld& world() { return world_; }
    engine::Engine& engine() { return world_.engine(); }
    engine::Input& input() { return engine().GetSubsystem<engine::Input>(); }
    engine::UiSystem& ui() { return engine().GetSubsystem<engine::UiSystem>(); }
    engine::GameObject& canvas() { return *canvas_; }

    // A child with a UiRect pinned by its top-left corner at (x, y) of the parent, in units.
    engine::GameObject& Add(const std::string& name, engine::GameObject& parent, engine::Rect at) {
        engine::GameObject& object = world_.Create(name);
        object.transform().SetParent(&parent.transform(), false);
        auto& rect = object.AddComponent<engine::UiRect>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetOffset({at.x, at.y});
        rect.SetSize({at.width, at.height});
        return object;
    }

    template <class T>
    T& AddWith(const std::string& name, engine::GameObject& parent, engine::Rect at) {
        return Add(name, parent, at).AddComponent<T>();
    }

    engine::Vec2 Fraction(engine::Vec2 pixels) { return pixels / input().ScreenSize(); }

    // The mouse goes down at a point (pixels) in one frame and comes up in the next.
    void MouseDown(engine::Vec2 pixels) {
        input().OnPointerMove(Fraction(pixels));
        input().OnPointerButton(true);
        world_.Step();
    }
    void MouseUp(engine::Vec2 pixels) {
        input().OnPointerMove(Fraction(pixels));
        input().OnPointerButton(false);
        world_.Step();
    }
    void Tap(engine::Vec2 pixels) {
        MouseDown(pixels);
        MouseUp(pixels);
    }

private:
    static TestWorldOptions WithUi(TestWorldOptions options) {
        auto more = std::move(options.install);
        options.install = [more](engine::Engine& e) {
            engine::InstallInput(e);
            engine::InstallUi(e);
            if (more) {
                more(e);
            }
        };
        return options;
    }

    TestWorld world_;
    engine::GameObject* canvas_ = nullptr;
};

} // namespace testing_support
