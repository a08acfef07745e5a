#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ScriptVerbs;
struct ScriptEvent;

// "FRAME frame-time SECONDS": the time step from that frame on. The shells read it; its verb
// does nothing.
inline constexpr std::string_view kFrameTimeVerb = "frame-time";

// Writes the input of a run as an input script, so the run can be replayed: the raw events the
// platform feeds while it is live, every scripted event as written, each frame's time step when it
// changes ("frame-time"), and the frame the run ended on ("quit"). Input reaching Input from the
// game itself (the on-screen joystick turning touches into an axis) is not raw and not written.
class InputRecorder {
public:
    // Throws std::invalid_argument when the file cannot be written.
    explicit InputRecorder(const std::filesystem::path& file);

    void Comment(std::string_view text);
    void BeginFrame(long frame) { frame_ = frame; }
    void RecordFrameTime(float seconds);
    // Raw events count only between these, while the platform feeds its events.
    void SetLive(bool live) { live_ = live; }
    void RecordRaw(std::string_view eventLine);
    // Runs a scripted event and writes it once, as written, rather than what it feeds.
    void RunScripted(const ScriptEvent& event, const ScriptVerbs& verbs);
    void Finish(long frame);

    // An event's numbers as the script format writes them, exactly enough to read back the
    // same float.
    static std::string Number(float value);
    static std::string Position(Vec2 position);

private:
    void Write(std::string_view eventLine);

    std::ofstream out_;
    long frame_ = 0;
    bool live_ = false;
    std::optional<float> frameTime_;
};

} // namespace engine
