#pragma once

#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/QuadStream.h"
#include "engine/render/text/Font.h"
#include "engine/ui/UiDrawList.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class AssetFiles;
}

namespace engine::gl {

class TextureCache;

// Draws the canvas over the scene: rectangles, images and text, batched into as few draws as
// the changes of texture and clip rectangle allow.
class UiRenderer {
public:
    UiRenderer(TextureCache& textures, std::shared_ptr<const FontFile> font);

    // `screen` is the size in pixels the draw list was laid out for; `drawable` the target's.
    void Draw(const UiDrawList& list, Vec2 screen, glm::ivec2 drawable);

    int BatchCount() const { return batchCount_; }

private:
    struct BatchKey {
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        bool operator==(const BatchKey&) const = default;
    };

    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Vec4 color);
    void AddText(const UiDrawCommand& command);
    // Plain rectangles sample the solid rows of a glyph page rather than a white texture of
    // their own: software GL compiles a shader variant for each kind of texture a draw samples.
    void AddSolidRect(const UiDrawCommand& command);
    void Switch(const BatchKey& key);
    void Flush();
    // Copies what was rasterised into the atlas since the last call to its textures.
    void UploadNewGlyphs();

    TextureCache& textures_;
    FontLibrary fonts_;
    // One a page of the font's atlas.
    std::vector<std::unique_ptr<Texture>> glyphPages_;
    ShaderProgram program_;
    GLint screenSize_;
    QuadStream<Vec2> quads_;
    BatchKey batch_;
    Vec2 screen_{1.0f};
    glm::ivec2 drawable_{1};
    int batchCount_ = 0;
};

// The UI font: Fonts/DejaVuSans.ttf of the content when it ships one, else the system's
// DejaVu Sans. Null when neither can be read.
std::shared_ptr<const FontFile> LoadUiFont(const AssetFiles& assets);

} // namespace engine::gl
