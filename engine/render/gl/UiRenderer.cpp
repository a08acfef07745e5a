/*
 * Turns a list of UI draw commands into textured quads and issues one draw for each run of
 * commands sharing a texture and clip rectangle. Draw sets the GL state and walks the commands in
 * order; each one reaches Switch, which flushes the pending quads when the key changes, and then
 * AddQuad. Glyph pages on the CPU side are mirrored by index in glyphPages_, so new glyphs must be
 * uploaded before a page index is used.
 */
#include "engine/render/gl/UiRenderer.h"

#include "engine/content/AssetFiles.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/text/TextLayout.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace {

constexpr const char* kContentFont = "Fonts/DejaVuSans.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The enum is read as a row-by-row 3x3 grid. Index 5 gives 5 % 3 = 2, so horizontal 1.0 (right),
// and 5 / 3 = 1 in integer division, so vertical 0.5 (middle).
TextAlign ToTextAlign(TextAlignment alignment) {
    const auto index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

} // namespace

std::shared_ptr<const FontFile> LoadUiFont(const AssetFiles& assets) {
    if (auto bytes = assets.ReadBytes(kContentFont)) {
        return FontFile::FromBytes(std::move(*bytes));
    }
    return FontFile::Map(kSystemFont);
}

UiRenderer::UiRenderer(TextureCache& textures, std::shared_ptr<const FontFile> font)
    : textures_(textures)
    , fonts_(std::move(font))
    , program_(shaders::kUiVertex, shaders::kUiFragment)
    , screenSize_(program_.Uniform("uScreenSize")) {
    // Makes page 0 and its texture even when there is no font, because AddSolidRect falls back to
    // glyphPages_[0] before any text has been laid out.
    fonts_.Atlas().FirstPage();
    UploadNewGlyphs();
}

void UiRenderer::Draw(const UiDrawList& list, Vec2 screen, glm::ivec2 drawable) {
    // At least one pixel each way, since Flush divides by this size.
    screen_ = glm::max(screen, Vec2(1.0f));
    drawable_ = drawable;
    batchCount_ = 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2fv(screenSize_, 1, glm::value_ptr(screen_));
    quads_.Bind();
    // A null texture equals no real key, so the first command starts a fresh batch instead of
    // continuing the last frame's.
    batch_ = {};
    for (const UiDrawCommand& command : list.Commands()) {
        switch (command.kind) {
        case UiDrawCommand::Kind::Rect:
            AddSolidRect(command);
            break;
        case UiDrawCommand::Kind::Image:
            Switch({&textures_.Get(command.imagePath, false), command.clip});
            AddQuad(command.rect.Min(), command.rect.Max(), command.uv.Min(), command.uv.Max(),
                    command.color);
            break;
        case UiDrawCommand::Kind::Text:
            AddText(command);
            break;
        }
    }
    // Switch draws a batch when the next one begins, so the last batch has to be drawn here.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void UiRenderer::AddText(const UiDrawCommand& command) {
    if (!fonts_.HasFont()) {
        return;
    }
    const TextLayout layout(fonts_.AtSize(command.fontSize), command.text, command.rect.Min(),
                            command.rect.Size(), ToTextAlign(command.alignment));
    // Laying out the text may have rasterised glyphs or added pages. Without this upload the page
    // index below could lie past the end of glyphPages_.
    UploadNewGlyphs();
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        Switch({glyphPages_[glyph.page].get(), command.clip});
        AddQuad(glyph.min, glyph.max, glyph.uvMin, glyph.uvMax, command.color);
    }
}

void UiRenderer::AddSolidRect(const UiDrawCommand& command) {
    // The page the batch is on, if it is on one, so text and its panels draw together.
    std::size_t page = 0;
    // If the batch is on an image, or nothing is batched yet, no page matches and page 0 is used.
    for (std::size_t index = 0; index < glyphPages_.size(); ++index) {
        if (glyphPages_[index].get() == batch_.texture) {
            page = index;
        }
    }
    Switch({glyphPages_[page].get(), command.clip});
    // The same point serves all four corners, so the whole quad samples full coverage.
    const Vec2 solid = fonts_.Atlas().Page(page).SolidUv();
    AddQuad(command.rect.Min(), command.rect.Max(), solid, solid, command.color);
}

void UiRenderer::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Vec4 color) {
    using Vertex = QuadStream<Vec2>::Vertex;
    const Vertex a{min, uvMin, color};
    const Vertex b{{max.x, min.y}, {uvMax.x, uvMin.y}, color};
    const Vertex c{max, uvMax, color};
    const Vertex d{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
    quads_.AddQuad(a, b, c, d);
}

// Commands are not reordered, which keeps later ones on top: text, image, text makes three batches
// even if both texts are on one page.
void UiRenderer::Switch(const BatchKey& key) {
    if (key == batch_) {
        return;
    }
    Flush();
    batch_ = key;
}

void UiRenderer::Flush() {
    if (quads_.Empty() || batch_.texture == nullptr) {
        quads_.Clear();
        return;
    }
    // With a 800x600 screen on a 1600x1200 target, a clip at y 100 with height 50 starts at (600 -
    // 100 - 50) * 2 = 900 from the bottom.
    if (batch_.clip) {
        // Scissor rectangles are in the target's pixels with y growing upwards.
        const Vec2 scale = Vec2(drawable_) / screen_;
        const Rect& clip = *batch_.clip;
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(clip.x * scale.x),
                  static_cast<GLint>((screen_.y - clip.y - clip.height) * scale.y),
                  static_cast<GLsizei>(clip.width * scale.x),
                  static_cast<GLsizei>(clip.height * scale.y));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    batch_.texture->Bind();
    quads_.DrawAndClear();
    ++batchCount_;
}

void UiRenderer::UploadNewGlyphs() {
    GlyphAtlas& atlas = fonts_.Atlas();
    for (std::size_t index = 0; index < atlas.PageCount(); ++index) {
        GlyphPage& page = atlas.Page(index);
        // Taken for a new page too: its texture is created from the full pixels, so those rows
        // need no second copy on the next call.
        const RowSpan rows = page.TakeWrittenRows();
        if (index == glyphPages_.size()) {
            glyphPages_.push_back(std::make_unique<Texture>(
                Texture::Coverage(page.Size(), page.Size(), page.Pixels())));
        } else if (!rows.Empty()) {
            glyphPages_[index]->UpdateCoverageRows(rows.first, rows.end, page.Pixels());
        }
    }
}

} // namespace engine::gl
