#include "app/Modules.h"

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/content/ContentModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/joystick/JoystickModule.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/WebBrowser.h"
#include "engine/platform/WindowControl.h"
#include "engine/platform/sdl/SdlBrowser.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiScriptVerbs.h"
#include "game/GameModule.h"

#include <charconv>

namespace app {

namespace {

// The device's clock and browser: the desktop's browser with a window, none headless.
void InstallDevice(engine::Engine& engine) {
    engine.AddSubsystem<engine::Calendar>();
    std::unique_ptr<engine::BrowserBackend> browser;
    if (engine.config().headless) {
        browser = std::make_unique<engine::NoBrowser>();
    } else {
        browser = std::make_unique<engine::SdlBrowser>();
    }
    engine.AddSubsystem<engine::WebBrowser>(std::move(browser), engine.log());
}

// Numbers were checked when the script was read.
float ScriptNumber(const std::string& text) {
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
} // namespace

void InstallServices(engine::Engine& engine) {
    engine::InstallContent(engine);
    engine::InstallSettingsStore(engine);
}

void InstallModules(engine::Engine& engine) {
    InstallDevice(engine);
    // Input first, so every later step of the frame sees this frame's input.
    engine::InstallInput(engine);
    engine::InstallPhysics(engine);
    engine::InstallNavigation(engine);
    engine::InstallAnimation(engine);
    engine::InstallAudio(engine,
                         engine.config().headless ? nullptr : engine::MakeSdlAudioBackend());
    engine::InstallUi(engine);
    engine::InstallJoystick(engine);
    engine::InstallRender(engine);
    // The game reads and changes the window through it, with or without a window.
    engine::InstallWindowControl(engine);
    game::InstallGame(engine);
}

engine::ScriptVerbs MakeScriptVerbs(engine::Engine& engine) {
    using Arg = engine::ScriptVerbs::Arg;
    engine::ScriptVerbs verbs;
    engine::Input& input = engine.GetSubsystem<engine::Input>();
    verbs.Add("key-down", {Arg::Rest}, [&input](const auto& e) { input.OnKeyDown(e.args[0]); });
    verbs.Add("key-up", {Arg::Rest}, [&input](const auto& e) { input.OnKeyUp(e.args[0]); });
    verbs.Add("axis", {Arg::Word, Arg::Number}, [&input](const auto& e) {
        input.SetAxisSource(e.args[0], "script", ScriptNumber(e.args[1]));
    });
    verbs.Add("pointer-move", {Arg::Number, Arg::Number}, [&input](const auto& e) {
        input.OnPointerMove({ScriptNumber(e.args[0]), ScriptNumber(e.args[1])});
    });
    verbs.Add("focus", {Arg::OnOff},
              [&input](const auto& e) { input.OnFocusChanged(e.args[0] == "on"); });
    verbs.Add("pointer-down", {}, [&input](const auto&) { input.OnPointerButton(true); });
    verbs.Add("pointer-up", {}, [&input](const auto&) { input.OnPointerButton(false); });
    // The shells read the time step before the frame; nothing is left to do then.
    verbs.Add(std::string(engine::kFrameTimeVerb), {Arg::TimeStep}, [](const auto&) {});
    verbs.Add("quit", {}, [&engine](const auto&) { engine.Quit(); });
    engine::AddUiScriptVerbs(verbs, engine);
    return verbs;
}

} // namespace app
