#pragma once

#include "engine/render/Material.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Engine;

// The shared material assets of the run, loaded once each from assets/Materials/<path>.json.
// Every field that names the same path gets the same material, so a change made at run time
// (a scrolling offset) shows on all of them.
class MaterialLibrary {
public:
    explicit MaterialLibrary(Engine& engine)
        : engine_(engine) {}

    // Throws ContentError naming the file when it is missing or malformed.
    MaterialRef Load(std::string_view path);
    bool IsLoaded(std::string_view path) const;

    // "Materials/Team/Red.json", "Team/Red.json" and "Team/Red" all name the same asset.
    static std::string CanonicalPath(std::string_view path);
    static std::string FileOf(std::string_view canonicalPath);

private:
    Engine& engine_;
    std::map<std::string, MaterialRef, std::less<>> cache_;
};

} // namespace engine
