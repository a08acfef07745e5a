#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace engine {

void StderrSink::Write(std::string_view line) {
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
    out_.flush();
}

bool CaptureSink::Contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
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
    return static_cast<CaptureSink&>(AddSink(std::make_unique<CaptureSink>()));
}

} // namespace engine
