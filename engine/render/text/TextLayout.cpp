/*
 * Turns UTF-8 text into glyph quads placed in a box. The constructor decodes the text, BreakLines
 * splits it into lines_, and Place then measures and positions those lines, so the order of the
 * two calls matters. Widths and quads both come from BakedFont::GlyphFor, so measuring a word
 * already rasterises its glyphs.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Lies outside the range BakedFont holds, so it is drawn as '?'.
constexpr char32_t kInvalid = 0xFFFD;

// One more than the longest real count, 3.
constexpr std::size_t kNotALead = 4;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// How many continuation bytes follow a lead byte.
std::size_t SequenceExtraBytes(unsigned char lead) {
    if (lead < 0x80u) {
        return 0;
    }
    if ((lead >> 5) == 0x6u) {
        return 1;
    }
    if ((lead >> 4) == 0xEu) {
        return 2;
    }
    if ((lead >> 3) == 0x1Eu) {
        return 3;
    }
    return kNotALead;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t extra = SequenceExtraBytes(lead);
        // A stray continuation byte, or a sequence cut off by the end of the text, costs one byte
        // and yields one invalid mark.
        if (extra == kNotALead || i + extra >= text.size()) {
            out.push_back(kInvalid);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload. For C3 A9, extra is 1 and the mask 0x1F, leaving
        // 3; then (3 << 6) | 0x29 = 233, which is 'é'.
        char32_t codepoint = extra == 0 ? lead : lead & (0x3Fu >> extra);
        bool valid = true;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && IsContinuation(next);
            codepoint = (codepoint << 6) | (next & 0x3Fu);
        }
        out.push_back(valid ? codepoint : kInvalid);
        // After a bad sequence just the lead is skipped, so C3 41 gives an invalid mark and then
        // 'A' rather than losing the letter.
        i += valid ? extra + 1 : 1;
    }
    return out;
}

TextLayout::TextLayout(BakedFont& font, std::string_view text, Vec2 boxMin, Vec2 boxSize,
                       TextAlign align)
    : font_(font) {
    BreakLines(DecodeUtf8(text), boxSize.x);
    Place(boxMin, boxSize, align);
}

float TextLayout::Width(std::u32string_view text) {
    float width = 0.0f;
    for (const char32_t c : text) {
        width += font_.GlyphFor(c).advance;
    }
    return width;
}

// Empty text gives one empty line, and a trailing newline adds an empty line at the end.
void TextLayout::BreakLines(std::u32string_view text, float maxWidth) {
    while (true) {
        const auto newline = text.find(U'\n');
        std::u32string_view paragraph = text.substr(0, newline);
        // Each word carries the space before it; a word that moves to a new line drops it.
        std::u32string line;
        float lineWidth = 0.0f;
        while (!paragraph.empty()) {
            // Searching from 1 skips the word's own leading space, so "ab cde" splits into "ab"
            // and " cde". It also makes each word at least one character long, which front() below
            // relies on.
            const auto wordEnd = std::min(paragraph.find(U' ', 1), paragraph.size());
            std::u32string_view word = paragraph.substr(0, wordEnd);
            paragraph.remove_prefix(wordEnd);
            // With 10-pixel advances and a width of 50, "ab" takes 20 and " cde" would reach 60,
            // so "cde" starts a new line at width 30. An empty line accepts any word, however
            // wide.
            if (!line.empty() && lineWidth + Width(word) > maxWidth) {
                lines_.push_back(std::move(line));
                // A moved-from string has unspecified contents, so it is emptied before reuse.
                line.clear();
                if (word.front() == U' ') {
                    word.remove_prefix(1);
                }
                lineWidth = 0.0f;
            }
            line.append(word);
            lineWidth += Width(word);
        }
        lines_.push_back(std::move(line));
        if (newline == std::u32string_view::npos) {
            return;
        }
        text.remove_prefix(newline + 1);
    }
}

void TextLayout::Place(Vec2 boxMin, Vec2 boxSize, TextAlign align) {
    const float blockHeight = font_.LineHeight() * static_cast<float>(lines_.size());
    // Two 20-pixel lines centred in a box 100 high start 30 below its top; the ascent then leads
    // from the line's top to its baseline. A block taller than the box gives a negative offset and
    // starts above it unless aligned to the top.
    float baseline =
        std::round(boxMin.y + (boxSize.y - blockHeight) * align.vertical) + font_.Ascent();
    for (const std::u32string& line : lines_) {
        lineWidths_.push_back(Width(line));
        float pen = std::round(boxMin.x + (boxSize.x - lineWidths_.back()) * align.horizontal);
        for (const char32_t c : line) {
            const BakedFont::Glyph& glyph = font_.GlyphFor(c);
            // Glyphs without ink, such as the space, move the pen but add no quad.
            if (glyph.offsetMax.x > glyph.offsetMin.x) {
                const Vec2 origin{pen, baseline};
                glyphs_.push_back({origin + glyph.offsetMin, origin + glyph.offsetMax, glyph.uvMin,
                                   glyph.uvMax, glyph.page});
            }
            pen += glyph.advance;
        }
        baseline += font_.LineHeight();
    }
}

} // namespace engine
