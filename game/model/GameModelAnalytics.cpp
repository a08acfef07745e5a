// The analytics members of GameModel: the engine log line is the whole contract.
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"

namespace game {

namespace {

// With version V and difficulty D, an event X logged through LogEvent comes out as "Log event = V
// ( D ) X". The spacing comes only from these literals and the caller's prefix, so editing one
// changes the logged text.
void WriteEventLine(std::string_view prefix, std::string_view name) {
    std::string line(prefix);
    line += GameModel::Version;
    line += " ( ";
    line += GameModel::GetDifficultyName();
    line += " ) ";
    line += name;
    GameModel::BoundEngine().log().Write(line);
}

} // namespace

void GameModel::LogEvent(std::string_view name) {
    WriteEventLine("Log event = ", name);
}

// The map is left unnamed because nothing from it reaches the log.
void GameModel::LogEvent(std::string_view name, const std::map<std::string, std::string>&) {
    LogEvent(name);
}

void GameModel::LogEventStart(std::string_view name) {
    WriteEventLine("Log event start= ", name);
}

void GameModel::LogEventEnd(std::string_view name) {
    WriteEventLine("Log event end = ", name);
}

} // namespace game
