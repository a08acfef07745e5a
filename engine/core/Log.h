#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where log lines go: the terminal, a file, a test's capture.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(std::string_view line) = 0;
};

class StderrSink final : public LogSink {
public:
    void Write(std::string_view line) override;
};

class FileSink final : public LogSink {
public:
    // Throws std::runtime_error when the file cannot be opened for writing.
    explicit FileSink(const std::filesystem::path& file);
    void Write(std::string_view line) override;

private:
    std::ofstream out_;
};

// Keeps every line, for tests and tools to ask about.
class CaptureSink final : public LogSink {
public:
    void Write(std::string_view line) override { lines_.emplace_back(line); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // A line that reads exactly `line`.
    bool Contains(std::string_view line) const { return Count(line) > 0; }
    // How many lines read exactly `line`.
    int Count(std::string_view line) const;
    // A line with `text` anywhere in it.
    bool Mentions(std::string_view text) const;
    // How many lines begin with `prefix`.
    int CountStartingWith(std::string_view prefix) const;
    // The lines from index `from` on that begin with `prefix`.
    std::vector<std::string> LinesStartingWith(std::string_view prefix, std::size_t from = 0) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

// The engine log: one line per call, exactly the text given, to every sink.
class Log {
public:
    void Write(std::string_view line);
    LogSink& AddSink(std::unique_ptr<LogSink> sink);
    // Adds a capture sink and returns it; it lives as long as the log.
    CaptureSink& Capture();

private:
    std::vector<std::unique_ptr<LogSink>> sinks_;
};

} // namespace engine
