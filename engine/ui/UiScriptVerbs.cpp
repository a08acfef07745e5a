/*
 * Registers the UI and touch verbs of input scripts. The control verbs do not act when their event
 * arrives: Later queues them in UiSystem, which runs them at the start of its next GatherInput,
 * and only then is the path looked up. Press, release and click work through the same
 * UiPointerRouter as real pointers, while toggle sets the state directly. Touch verbs skip the
 * queue and feed Input at once. Problems with a control end as log lines.
 */
#include "engine/ui/UiScriptVerbs.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiToggle.h"

#include <charconv>
#include <memory>
#include <string>

namespace engine {

namespace {
using Arg = ScriptVerbs::Arg;

// The first cause that applies is named: a disabled control on an inactive object is reported as
// hidden, and "takes no input" is what remains for an active, enabled one.
std::string WhyNoInput(const UiControl& control) {
    if (!control.gameObject().ActiveInHierarchy()) {
        return "is hidden";
    }
    return control.Enabled() ? "takes no input" : "is disabled";
}

// Finds the controls that script lines name and works them like a finger would.
class ScriptedControls : public std::enable_shared_from_this<ScriptedControls> {
public:
    explicit ScriptedControls(Engine& engine)
        : engine_(engine) {}

    void Press(const ScriptEvent& event) const {
        // The action holds a shared pointer and its own copy of the event, because it runs after
        // this call has returned.
        Later([self = shared_from_this(), event] {
            if (UiControl* control = self->Find<UiControl>(event)) {
                self->PressNow(event, *control);
            }
        });
    }

    void Release(const ScriptEvent& event) const {
        Later([self = shared_from_this(), event] {
            if (UiControl* control = self->Find<UiControl>(event)) {
                self->ReleaseNow(event, *control);
            }
        });
    }

    void Click(const ScriptEvent& event) const {
        Later([self = shared_from_this(), event] {
            // The release follows only a press that succeeded; otherwise a refused click would log
            // a second problem, or lift a pointer that an earlier script press still holds.
            if (UiControl* control = self->Find<UiControl>(event);
                control && self->PressNow(event, *control)) {
                self->ReleaseNow(event, *control);
            }
        });
    }

    void Toggle(const ScriptEvent& event) const {
        Later([self = shared_from_this(), event] {
            UiToggle* toggle = self->Find<UiToggle>(event);
            if (toggle == nullptr) {
                return;
            }
            // SetIsOn does not pass through the router, so the check that Grab makes for presses
            // has to be made here.
            if (!toggle->AcceptsInput()) {
                self->Report(event, WhyNoInput(*toggle));
                return;
            }
            toggle->SetIsOn(event.args[1] == "on");
        });
    }

private:
    void Later(std::function<void()> action) const {
        engine_.GetSubsystem<UiSystem>().RunAtNextInput(std::move(action));
    }

    UiPointerRouter& Router() const { return engine_.GetSubsystem<UiSystem>().Router(); }

    bool PressNow(const ScriptEvent& event, UiControl& control) const {
        // PressControl also returns false for a held control, so this case is sorted out first to
        // log the right reason.
        if (Router().HolderOf(control)) {
            Report(event, "is held already");
            return false;
        }
        // Each attempt takes a fresh number, 0, then 1 and so on, so several script presses can be
        // held at once without sharing a capture.
        if (!Router().PressControl({UiPointerRouter::PointerId::Source::Script, nextPointer_++},
                                   control)) {
            Report(event, WhyNoInput(control));
            return false;
        }
        return true;
    }

    void ReleaseNow(const ScriptEvent& event, const UiControl& control) const {
        const auto holder = Router().HolderOf(control);
        // Only script pointers are lifted; a control held by the mouse, a finger or the keyboard
        // stays held.
        if (!holder || holder->source != UiPointerRouter::PointerId::Source::Script) {
            Report(event, "was not pressed by the script");
            return;
        }
        // The press was placed on the control's centre, so the lift counts as inside without a hit
        // test.
        Router().Lift(*holder, true);
    }

    template <class T>
    T* Find(const ScriptEvent& event) const {
        const std::string& path = event.args[0];
        // The first scene that has an object at this path decides. If that object lacks the
        // component, the search ends there, even if a later scene has a match.
        for (Scene* scene : engine_.scenes().AllScenes()) {
            GameObject* object = scene->FindByPath(path);
            if (object == nullptr) {
                continue;
            }
            if (T* control = object->GetComponent<T>()) {
                return control;
            }
            Report(event, "has no control of that kind");
            return nullptr;
        }
        Report(event, "finds no object");
        return nullptr;
    }

    void Report(const ScriptEvent& event, const std::string& problem) const {
        engine_.log().Write("input script line " + std::to_string(event.line) + ": " + event.verb +
                            " " + event.args[0] + " " + problem);
    }

    Engine& engine_;
    // Mutable because the verb methods are const, yet each press must use up a number.
    mutable int nextPointer_ = 0;
};

// Script numbers were checked when the script was read.
float Number(const std::string& text) {
    float value = 0.0f;
    // On a failed conversion from_chars leaves the value alone, so the result is then 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Vec2 ScreenFraction(const ScriptEvent& event) {
    return {Number(event.args[1]), Number(event.args[2])};
}

int TouchId(const ScriptEvent& event) {
    return static_cast<int>(Number(event.args[0]));
}
} // namespace

void AddUiScriptVerbs(ScriptVerbs& verbs, Engine& engine) {
    // The verbs share this one object through their lambdas, which keep it alive after this
    // function returns and give them a common pointer counter.
    const auto controls = std::make_shared<ScriptedControls>(engine);
    verbs.Add("press", {Arg::Rest}, [controls](const ScriptEvent& e) { controls->Press(e); });
    verbs.Add("release", {Arg::Rest}, [controls](const ScriptEvent& e) { controls->Release(e); });
    verbs.Add("click", {Arg::Rest}, [controls](const ScriptEvent& e) { controls->Click(e); });
    verbs.Add("toggle", {Arg::Word, Arg::OnOff},
              [controls](const ScriptEvent& e) { controls->Toggle(e); });

    // Captured by reference below, so the Input subsystem must exist by now and outlive the verbs.
    Input& input = engine.GetSubsystem<Input>();
    verbs.Add("touch-down", {Arg::Number, Arg::Number, Arg::Number},
              [&input](const ScriptEvent& e) { input.OnTouchDown(TouchId(e), ScreenFraction(e)); });
    verbs.Add("touch-move", {Arg::Number, Arg::Number, Arg::Number},
              [&input](const ScriptEvent& e) { input.OnTouchMove(TouchId(e), ScreenFraction(e)); });
    verbs.Add("touch-up", {Arg::Number},
              [&input](const ScriptEvent& e) { input.OnTouchUp(TouchId(e)); });
}

} // namespace engine
