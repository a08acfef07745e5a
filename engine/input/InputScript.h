#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line of an input script: "FRAME VERB ARGS...".
struct ScriptEvent {
    int frame = 0;
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
};

// The verbs a script may use, each with its arguments, checked when the script is read.
class ScriptVerbs {
public:
    enum class Arg { Word, Number, OnOff, Rest };
    using Action = std::function<void(const ScriptEvent&)>;

    void Add(std::string verb, std::vector<Arg> args, Action action);
    // Runs the event's action; verbs were checked when parsing.
    void Run(const ScriptEvent& event) const;

private:
    friend class InputScript;
    struct Verb {
        std::vector<Arg> args;
        Action action;
    };
    std::map<std::string, Verb, std::less<>> verbs_;
};

// A parsed script; see design.md for the format. Parse errors name the line.
class InputScript {
public:
    // Throws std::invalid_argument("line N: ...") for a line that makes no sense.
    static InputScript Parse(std::string_view text, const ScriptVerbs& verbs);

    // The events of `frame`, in file order.
    std::vector<const ScriptEvent*> EventsAt(int frame) const;
    int LastFrame() const;
    const std::vector<ScriptEvent>& Events() const { return events_; }

private:
    std::vector<ScriptEvent> events_;
};

} // namespace engine
