/*
 * Writes each event as a line that starts with the current frame number. Raw events pass only
 * while live_ is set; scripted events, frame-time changes and the closing quit are written
 * regardless.
 */
#include "engine/input/InputRecorder.h"

#include "engine/input/InputScript.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace engine {

InputRecorder::InputRecorder(const std::filesystem::path& file)
    : out_(file) {
    if (!out_) {
        throw std::invalid_argument("cannot write the recording " + file.string());
    }
}

void InputRecorder::Comment(std::string_view text) {
    out_ << "# " << text << '\n';
}

void InputRecorder::RecordFrameTime(float seconds) {
    // The optional starts empty and differs from any float, so the first call writes a line.
    if (frameTime_ != seconds) {
        frameTime_ = seconds;
        Write("frame-time " + Number(seconds));
    }
}

void InputRecorder::RecordRaw(std::string_view eventLine) {
    if (live_) {
        Write(eventLine);
    }
}

void InputRecorder::RunScripted(const ScriptEvent& event, const ScriptVerbs& verbs) {
    if (event.verb == kFrameTimeVerb) {
        return; // the shell records the step it takes
    }
    std::string line = event.verb;
    for (const std::string& arg : event.args) {
        line += ' ';
        line += arg;
    }
    Write(line);
    const bool wasLive = live_;
    // Raw events fed by the action are kept out of the file, since the replayed script line will
    // feed them again.
    live_ = false;
    verbs.Run(event);
    live_ = wasLive;
}

void InputRecorder::Finish(long frame) {
    frame_ = frame;
    Write("quit");
    out_.flush();
}

std::string InputRecorder::Number(float value) {
    std::array<char, 32> text{};
    // Nine significant digits identify any float exactly: 0.1f is written as 0.100000001.
    std::snprintf(text.data(), text.size(), "%.9g", static_cast<double>(value));
    return text.data();
}

std::string InputRecorder::Position(Vec2 position) {
    return Number(position.x) + " " + Number(position.y);
}

void InputRecorder::Write(std::string_view eventLine) {
    out_ << frame_ << ' ' << eventLine << '\n';
}

} // namespace engine
