/*
 * Reads materials and texture paths from JSON into engine fields, throwing ContentError on input
 * it rejects. A material reference is either loaded by path through the render system's library or
 * built inline, in which case the field owns a new material.
 */
#include "engine/render/Material.h"

#include "engine/content/AssetFiles.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

bool Material::SetTextureOffset(std::string_view textureName, Vec2 offset) {
    if (textureName != kMainTextureName) {
        return false;
    }
    mainTextureOffset = offset;
    return true;
}

void ReadMaterial(const nlohmann::json& document, Material& material, LoadContext& context) {
    if (!document.is_object()) {
        throw ContentError("a material must be a JSON object");
    }
    // Keys that are absent keep the value the material already has. Values are written as they are
    // read, so an error part way leaves the earlier ones changed; callers that mind should pass a
    // fresh material.
    for (const auto& [key, value] : document.items()) {
        if (key == "color") {
            FieldCodec<Vec4>::Read(value, material.color, context);
        } else if (key == "texture") {
            FieldCodec<TextureRef>::Read(value, material.mainTexture, context);
        } else if (key == "offset") {
            FieldCodec<Vec2>::Read(value, material.mainTextureOffset, context);
        } else if (key == "scale") {
            FieldCodec<Vec2>::Read(value, material.mainTextureScale, context);
        } else if (key == "blend") {
            FieldCodec<BlendMode>::Read(value, material.blend, context);
        } else if (key == "lit") {
            FieldCodec<bool>::Read(value, material.lit, context);
        } else {
            throw ContentError("unknown material key \"" + key + "\"");
        }
    }
}

void FieldCodec<TextureRef>::Read(const nlohmann::json& value, TextureRef& out,
                                  LoadContext& context) {
    if (value.is_null()) {
        out = {};
        return;
    }
    if (!value.is_string()) {
        throw ContentError("expected an image path or null");
    }
    const auto path = value.get<std::string>();
    // Checked before the assignment, so a missing image leaves the old path in place.
    if (!context.engine.GetSubsystem<engine::AssetFiles>().Exists(path)) {
        throw ContentError("missing image \"" + path + "\"");
    }
    out.path = path;
}

void FieldCodec<MaterialRef>::Read(const nlohmann::json& value, MaterialRef& out,
                                   LoadContext& context) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    if (value.is_string()) {
        // Only references by path need the render system; null, colours and inline objects load
        // without it.
        auto* render = context.engine.FindSubsystem<RenderSystem>();
        if (render == nullptr) {
            throw ContentError("materials by path need the render module installed");
        }
        out = render->materials().Load(value.get<std::string>());
        return;
    }
    // Built aside, so a broken material leaves the field as it was.
    auto material = std::make_shared<Material>();
    // An array is a bare colour and the other properties keep their defaults. Anything else goes
    // to ReadMaterial, which rejects values that are not objects, such as a number.
    if (value.is_array()) {
        FieldCodec<Vec4>::Read(value, material->color, context);
    } else {
        ReadMaterial(value, *material, context);
    }
    out = std::move(material);
}

} // namespace engine
