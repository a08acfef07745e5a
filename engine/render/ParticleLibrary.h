#pragma once

#include "engine/render/ParticleSettings.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Engine;

// The particle looks of the run, read once each from Particles/<name>.json: a look is an
// object of particle settings, which may build on another look through its "preset" key.
class ParticleLibrary {
public:
    explicit ParticleLibrary(Engine& engine)
        : engine_(engine) {}

    // Throws ContentError naming the file when it is missing or malformed, or when looks build
    // on each other in a circle.
    const ParticleSettings& Load(std::string_view name);

private:
    Engine& engine_;
    std::map<std::string, ParticleSettings, std::less<>> cache_;
    // Looks being read, to catch a look that builds on itself.
    std::set<std::string, std::less<>> reading_;
};

} // namespace engine
