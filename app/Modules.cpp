#include "app/Modules.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace app {

void InstallModules(engine::Engine& engine) {
    engine.AddSubsystem<engine::Input>();
}

engine::ScriptVerbs MakeScriptVerbs(engine::Engine& engine) {
    using Arg = engine::ScriptVerbs::Arg;
    engine::ScriptVerbs verbs;
    engine::Input& input = engine.GetSubsystem<engine::Input>();
    verbs.Add("key-down", {Arg::Rest}, [&input](const auto& e) { input.OnKeyDown(e.args[0]); });
    verbs.Add("key-up", {Arg::Rest}, [&input](const auto& e) { input.OnKeyUp(e.args[0]); });
    verbs.Add("axis", {Arg::Word, Arg::Number}, [&input](const auto& e) {
        input.SetAxisSource(e.args[0], "script", std::stof(e.args[1]));
    });
    verbs.Add("quit", {}, [&engine](const auto&) { engine.Quit(); });
    return verbs;
}

} // namespace app
