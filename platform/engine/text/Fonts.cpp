/*
 * Finds the shape and advance of a character and keeps the result, keyed by font path and
 * character. glyph() tries the requested font, then the fallback font, then the box at index 0 of
 * the fallback font; if all fail, an empty glyph is stored, so the search is not repeated. The
 * faces belong to the FreeType library, which the destructor closes, so a glyph's face must not be
 * used after that.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// The fallback font is thin, so it is thickened to sit beside a display font.
constexpr float kFallbackThickening = 0.035F;
constexpr unsigned kUnknownCharacterBox = 0;

bool isSpace(char32_t code) {
    return code == U' ' || code == U'\u00A0' || code == U'\u3000';
}

// Unscaled loading gives the advance in font units: 1024 in a font of 2048 units per em becomes
// 0.5. A blank keeps its advance but gets no face.
std::optional<Glyph> measure(FT_Face face, unsigned index, bool blank, float thickening) {
    if (face == nullptr || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
    // Some fonts map whole scripts to empty shapes.
    if (!blank && face->glyph->outline.n_points == 0) return std::nullopt;
    const float advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
    return Glyph{blank ? nullptr : face, index, advance + thickening, thickening};
}

std::optional<Glyph> lookUp(FT_Face face, char32_t code, float thickening) {
    const unsigned index = face == nullptr ? 0 : FT_Get_Char_Index(face, code);
    return index == 0 ? std::nullopt : measure(face, index, isSpace(code), thickening);
}

}  // namespace

Fonts::Fonts() {
    FT_Init_FreeType(&library_);
}

Fonts::~Fonts() {
    FT_Done_FreeType(library_);
}

Fonts::Font& Fonts::open(std::string_view path) {
    if (const auto found = fonts_.find(path); found != fonts_.end()) return found->second;
    // Stored before the file is opened, so a missing file is logged once and later calls find its
    // null face.
    Font& font = fonts_[std::string(path)];
    if (!path.empty() && FT_New_Face(library_, Files::get().fullPath(path).c_str(), 0, &font.face) != 0) {
        font.face = nullptr;
        logMissing(Missing::File, path);
    }
    return font;
}

const Glyph& Fonts::glyph(std::string_view path, char32_t code) {
    Font& font = open(path);
    const auto [entry, isNew] = font.glyphs.try_emplace(code);
    // Control characters, newline among them, keep the empty glyph and so take no width.
    if (isNew && code >= U' ') {
        auto found = lookUp(font.face, code, 0);
        if (!found) found = lookUp(open(kFallback).face, code, kFallbackThickening);
        if (!found) found = measure(open(kFallback).face, kUnknownCharacterBox, isSpace(code), 0);
        entry->second = found.value_or(Glyph{});
    }
    return entry->second;
}

}  // namespace engine
