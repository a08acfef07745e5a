/*
 * Reads particle looks by name and keeps them. Reading a look can call Load again for the preset
 * it builds on, so names stay marked while their file is being read, and meeting a marked name
 * means a circle.
 */
#include "engine/render/ParticleLibrary.h"

#include "engine/content/AssetFiles.h"
#include "engine/content/JsonFile.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

ParticleSettings ReadLook(Engine& engine, const std::string& file) {
    const JsonResult read = ReadJsonAsset(engine.GetSubsystem<AssetFiles>(), file);
    if (!read.document) {
        throw ContentError(read.missing ? "no particle look \"" + file + "\"" : read.error);
    }
    // The codec also accepts a bare string as a preset name, so a file holding just a string has
    // to be refused here.
    if (!read.document->is_object()) {
        throw ContentError(file + ": a particle look must be a JSON object");
    }
    LoadContext context{engine, file, {}, {}};
    ParticleSettings settings;
    FieldCodec<ParticleSettings>::Read(*read.document, settings, context);
    return settings;
}

} // namespace

const ParticleSettings& ParticleLibrary::Load(std::string_view name) {
    if (const auto cached = cache_.find(name); cached != cache_.end()) {
        return cached->second;
    }
    const std::string file = JsonAssetPath("Particles", name);
    const auto [mark, fresh] = reading_.emplace(name);
    if (!fresh) {
        throw ContentError(file + ": particle looks build on each other in a circle");
    }
    // Unmarked however the reading ends.
    struct Unmark {
        std::set<std::string, std::less<>>& reading;
        std::set<std::string, std::less<>>::iterator mark;
        ~Unmark() { reading.erase(mark); }
    } unmark{reading_, mark};
    // The look is read before anything is stored, so a failure caches nothing. Nested loads may
    // add entries meanwhile; map and set keep existing references and iterators valid, including
    // `mark`.
    return cache_.emplace(std::string(name), ReadLook(engine_, file)).first->second;
}

} // namespace engine
