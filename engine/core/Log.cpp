/*
 * Passes each log line to every sink in the order the sinks were added, and a sink either writes
 * it out with a newline or stores it. The log owns its sinks, so references to them last as long
 * as it does.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace engine {

void StderrSink::Write(std::string_view line) {
    // A string_view need not end in a null, so the length is passed along.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

FileSink::FileSink(const std::filesystem::path& file)
    : out_(file, std::ios::out | std::ios::trunc) {
    if (!out_) {
        throw std::runtime_error("cannot write the log file " + file.string());
    }
}

void FileSink::Write(std::string_view line) {
    out_ << line << '\n';
    // Flushing per line hands the text to the system at once, so a later crash does not lose it.
    out_.flush();
}

int CaptureSink::Count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

bool CaptureSink::Mentions(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [text](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

int CaptureSink::CountStartingWith(std::string_view prefix) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(),
                      [prefix](const std::string& line) { return line.starts_with(prefix); }));
}

// Returns copies, which outlast Clear(). A `from` at or past the end gives an empty list.
std::vector<std::string> CaptureSink::LinesStartingWith(std::string_view prefix,
                                                        std::size_t from) const {
    std::vector<std::string> found;
    for (std::size_t i = from; i < lines_.size(); ++i) {
        if (lines_[i].starts_with(prefix)) {
            found.push_back(lines_[i]);
        }
    }
    return found;
}

void Log::Write(std::string_view line) {
    for (const auto& sink : sinks_) {
        sink->Write(line);
    }
}

LogSink& Log::AddSink(std::unique_ptr<LogSink> sink) {
    sinks_.push_back(std::move(sink));
    return *sinks_.back();
}

CaptureSink& Log::Capture() {
    // The cast holds because AddSink returns the very sink it was given.
    return static_cast<CaptureSink&>(AddSink(std::make_unique<CaptureSink>()));
}

} // namespace engine
