#pragma once

namespace engine {

class Engine;
class ScriptVerbs;

// The input-script events that work the UI and the touch screen:
//   press PATH, release PATH, click PATH   a control by its object path ("Canvas/Game/Shoot")
//   toggle PATH on|off                     sets a toggle as a click would
//   touch-down ID X Y, touch-move ID X Y, touch-up ID   a finger, X and Y fractions of the screen
// Controls act as if a finger went down on their centre, in the input step of the frame the
// event belongs to; a path that finds no control there is a log line, not a failure.
void AddUiScriptVerbs(ScriptVerbs& verbs, Engine& engine);

} // namespace engine
