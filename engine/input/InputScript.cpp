/*
 * Parses script text into events ordered by frame and hands out those due on a given frame. Parse
 * checks each line against the argument kinds registered in ScriptVerbs, so verbs must be added
 * before parsing. Running is a separate step: Run looks the verb up again and passes the event on
 * with its arguments still as strings.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace engine {

void ScriptVerbs::Add(std::string verb, std::vector<Arg> args, Action action) {
    // Adding a verb a second time replaces its arguments and action.
    verbs_[std::move(verb)] = Verb{std::move(args), std::move(action)};
}

void ScriptVerbs::Run(const ScriptEvent& event) const {
    if (const auto it = verbs_.find(event.verb); it != verbs_.end()) {
        it->second.action(event);
    }
}

namespace {
std::string_view Trim(std::string_view text) {
    // Counting '\r' as blank lets scripts with Windows line endings parse.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits off the first blank-separated word.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    // From "12 key-down A" this returns "12" and leaves " key-down A". An exhausted rest gives an
    // empty word, which Parse reports as a missing argument.
    const auto blank = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank);
    return word;
}

bool IsNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be consumed, so "1.5x" is refused.
    return error == std::errc() && end == text.data() + text.size();
}

[[noreturn]] void Fail(int line, const std::string& message) {
    throw std::invalid_argument("line " + std::to_string(line) + ": " + message);
}
} // namespace

InputScript InputScript::Parse(std::string_view text, const ScriptVerbs& verbs) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        std::string_view rest = raw;
        // A '#' starts a comment anywhere in the line, even within a Rest argument.
        if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
            rest = rest.substr(0, hash);
        }
        if (Trim(rest).empty()) {
            continue;
        }
        ScriptEvent event;
        event.line = lineNumber;
        const std::string_view frame = NextWord(rest);
        const auto [end, error] =
            std::from_chars(frame.data(), frame.data() + frame.size(), event.frame);
        // The end check refuses words such as "12a", where from_chars stops early without an
        // error.
        if (error != std::errc() || end != frame.data() + frame.size() || event.frame < 0) {
            Fail(lineNumber, "expected a frame number, found \"" + std::string(frame) + "\"");
        }
        event.verb = std::string(NextWord(rest));
        const auto verb = verbs.verbs_.find(event.verb);
        if (verb == verbs.verbs_.end()) {
            Fail(lineNumber, "unknown event \"" + event.verb + "\"");
        }
        // Rest takes everything left, inner blanks included, so a name like "Left Ctrl" stays one
        // argument. It has to be the last kind, as any kind after it would find nothing and fail.
        for (const ScriptVerbs::Arg kind : verb->second.args) {
            const std::string_view arg =
                kind == ScriptVerbs::Arg::Rest ? Trim(rest) : NextWord(rest);
            if (kind == ScriptVerbs::Arg::Rest) {
                rest = {};
            }
            if (arg.empty()) {
                Fail(lineNumber, "\"" + event.verb + "\" needs more arguments");
            }
            if (kind == ScriptVerbs::Arg::Number && !IsNumber(arg)) {
                Fail(lineNumber, "expected a number, found \"" + std::string(arg) + "\"");
            }
            if (kind == ScriptVerbs::Arg::OnOff && arg != "on" && arg != "off") {
                Fail(lineNumber, "expected on or off, found \"" + std::string(arg) + "\"");
            }
            event.args.emplace_back(arg);
        }
        if (!Trim(rest).empty()) {
            Fail(lineNumber, "too many arguments for \"" + event.verb + "\"");
        }
        script.events_.push_back(std::move(event));
    }
    // EventsAt's binary search and LastFrame rely on this order; the stable sort keeps events of
    // one frame in file order.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

std::vector<const ScriptEvent*> InputScript::EventsAt(int frame) const {
    std::vector<const ScriptEvent*> due;
    const auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                        [](const ScriptEvent& e, int f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        // The pointers refer into events_, so they are valid only while this script lives and is
        // not assigned to.
        due.push_back(&*it);
    }
    return due;
}

int InputScript::LastFrame() const {
    // An empty script gives 0, just like one whose events are all on frame 0.
    return events_.empty() ? 0 : events_.back().frame;
}

} // namespace engine
