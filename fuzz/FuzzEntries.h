#pragma once

#include <map>
#include <string_view>

// The ways outside input reaches the game, each taking one input as a fuzzer gives it and running
// it through the real loaders and a few frames of the real engine. None may throw, crash or hang
// on any input: content and usage errors are reported, and a fuzz build's sanitizers catch
// whatever else goes wrong. The fuzz targets (fuzz/Fuzzer.cpp) and the corpus replay of ./test
// (tests/fuzz) both call these.
namespace fuzz {

// A scene file, as "Scenes/Fuzz.json" with the game's other content around it.
void LoadScene(std::string_view input);
// An object template, instantiated as "Fuzz".
void LoadTemplate(std::string_view input);
// An animation clip, played on a small body.
void LoadClip(std::string_view input);
// An input script, parsed and its first frames run.
void ParseInputScript(std::string_view input);
// Command-line arguments, separated by NUL bytes.
void ParseCommandLine(std::string_view input);
// The deployment settings.
void ApplyDeployment(std::string_view input);

using Entry = void (*)(std::string_view);
// Every entry by its target name ("scene", "template", ...), the name of its corpus folders.
const std::map<std::string_view, Entry>& Entries();

} // namespace fuzz
