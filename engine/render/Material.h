#pragma once

#include "engine/content/FieldCodec.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// An image file of the content, by its path below the assets folder ("Textures/Crate.png").
// An empty path means no texture: the material's colour alone.
struct TextureRef {
    std::string path;

    bool IsSet() const { return !path.empty(); }
    bool operator==(const TextureRef&) const = default;
};

// How a surface combines with what is behind it. Opaque surfaces write depth and draw first;
// the others draw afterwards, by sorting order and then back to front.
enum class BlendMode { Opaque, Transparent, Additive };

template <>
struct EnumNames<BlendMode> {
    static constexpr std::array<std::string_view, 3> kNames{"Opaque", "Transparent", "Additive"};
};

// The look of a surface: a colour, an optional main texture with its offset and tiling, and
// whether the directional light and fog apply. Renderers share materials: changing one changes
// every renderer that uses it (a scrolling conveyor belt), so per-object changes go through
// Renderer::OwnMaterial().
class Material {
public:
    // The one texture slot a material has, under the name content uses for it.
    static constexpr std::string_view kMainTextureName = "_MainTex";

    Vec4 color{1.0f};
    TextureRef mainTexture;
    Vec2 mainTextureOffset{0.0f};
    Vec2 mainTextureScale{1.0f};
    BlendMode blend = BlendMode::Opaque;
    // Unlit surfaces show their colour as it is: effects, sky panels, emissive signs.
    bool lit = true;

    // Sets the offset of the texture named `textureName`; false when the material has no
    // texture slot of that name (only kMainTextureName exists).
    bool SetTextureOffset(std::string_view textureName, Vec2 offset);

    bool IsTransparent() const { return blend != BlendMode::Opaque || color.w < 1.0f; }
    // Where the asset came from ("Team/Red"), or empty for materials written inline.
    const std::string& Source() const { return source_; }

private:
    friend class MaterialLibrary;
    std::string source_;
};

using MaterialRef = std::shared_ptr<Material>;

// Reads the keys of a material document into `material`; unknown keys are content errors.
// {"color": [r, g, b, a], "texture": "Textures/X.png", "offset": [u, v], "scale": [u, v],
//  "blend": "Opaque" | "Transparent" | "Additive", "lit": true}
void ReadMaterial(const nlohmann::json& document, Material& material, LoadContext& context);

// An image path, checked to exist so broken content shows when it loads, not when it draws.
template <>
struct FieldCodec<TextureRef> {
    static void Read(const nlohmann::json& value, TextureRef& out, LoadContext& context);
};

// A material field: the path of a shared material asset ("Team/Red" is
// assets/Materials/Team/Red.json), an inline material object, a bare colour [r, g, b(, a)],
// or null for none.
template <>
struct FieldCodec<MaterialRef> {
    static void Read(const nlohmann::json& value, MaterialRef& out, LoadContext& context);
};

} // namespace engine
