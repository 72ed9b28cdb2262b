/*
 * Turns glyphs into white textures, optionally grown and softened, and keeps them by glyph and
 * look. picture() rounds the look to quarter pixels and, on a miss, has rasterise() render the
 * outline through FreeType, copy its coverage into an image with a margin, and pass that to
 * grown() if there is any spread or blur. A miss that finds the pixel budget exceeded empties the
 * whole cache first, which is why a returned picture holds only until the next call.
 */
#include "engine/text/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

#include "engine/text/Fonts.h"

namespace engine {
namespace {

/// Several screens full of text.
constexpr std::size_t kPixelBudget = 3'000'000;
constexpr float kStepsPerPixel = 4;
constexpr float kFreeTypeUnitsPerPixel = 64;

Color whiteOf(std::uint8_t alpha) {
    return {alpha, alpha, alpha, alpha};
}

/// Grows the shape by stamping a disc on each pixel of its edge. Unlike stroking the outline, that is round at every
/// corner and leaves no holes however rough the letter is.
Image grown(const Image& shape, int reach, const GlyphLook& look) {
    const int side = 2 * reach + 1;
    // Filled row by row, in the order in which the stamping loop below walks the disc's square, so
    // that one advancing pointer serves both. A reach of 2 gives 25 entries.
    std::vector<float> distances;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) distances.push_back(Vec2{dx, dy}.length());
    }

    Image result = shape;
    // The edge fades over 1 + blur pixels: by 255 a pixel without blur, by about 64 with a blur of
    // 3.
    const float sharpness = 255 / (1 + look.blur);
    // The skipped border must be empty and at least `reach` wide, which rasterise() ensures with
    // its margin; otherwise a stamp would run off the image.
    for (int row = reach; row < shape.size.height - reach; ++row) {
        for (int x = reach; x < shape.size.width - reach; ++x) {
            const int cover = shape.at(x, row).a;
            const int least = std::min(
                {shape.at(x - 1, row).a, shape.at(x + 1, row).a, shape.at(x, row - 1).a, shape.at(x, row + 1).a});
            // Pixels without ink have no edge, and those with four full neighbours lie inside the
            // shape.
            if (cover == 0 || least == 255) continue;
            // A partly covered pixel's edge lies that much nearer to its centre.
            const float radius = look.spread + look.blur / 2 + static_cast<float>(cover) / 255;
            const float* distance = distances.data();
            for (int dy = -reach; dy <= reach; ++dy) {
                Color* pixel = &result.at(x - reach, row + dy);
                for (int count = side; count > 0; --count, ++pixel, ++distance) {
                    // With a spread of 2, no blur and full cover the radius is 3, so a pixel 2
                    // away gets 255 and one 3 away gets 0.
                    const float alpha = std::min((radius - *distance) * sharpness, 255.F);
                    // Keeping the larger value stops overlapping discs from adding up, and also
                    // rejects negative alphas before the cast.
                    if (alpha > static_cast<float>(pixel->a)) *pixel = whiteOf(static_cast<std::uint8_t>(alpha));
                }
            }
        }
    }
    return result;
}

GlyphCache::Picture rasterise(const Glyph& glyph, const GlyphLook& look) {
    FT_Face face = glyph.face;
    // The size is set for each picture because all sizes of a glyph share one face. At the default
    // resolution a point is a pixel, so 20.25 pixels are passed as 1296.
    if (face == nullptr || FT_Set_Char_Size(face, 0, std::lround(look.size * kFreeTypeUnitsPerPixel), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->glyph;
    if (glyph.thickening > 0) {
        const FT_Pos strength = std::lround(glyph.thickening * look.size * kFreeTypeUnitsPerPixel);
        FT_Outline_Embolden(&slot->outline, strength);
        // Emboldening grows the outline upwards from its origin; moving it down by half splits the
        // growth between top and bottom.
        FT_Outline_Translate(&slot->outline, 0, -strength / 2);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const PixelSize ink{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
    // Room for the growth and one blank pixel: a spread of 2 and a blur of 1 give 4.
    const int margin = static_cast<int>(std::ceil(look.spread + look.blur / 2)) + 1;
    Image image({ink.width + 2 * margin, ink.height + 2 * margin}, whiteOf(0));
    for (int row = 0; row < ink.height; ++row) {
        const unsigned char* cover = slot->bitmap.buffer + std::ptrdiff_t{row} * slot->bitmap.pitch;
        std::transform(cover, cover + ink.width, &image.at(margin, margin + row), whiteOf);
    }
    if (margin > 1) image = grown(image, margin, look);
    // FreeType measures the top of the bitmap up from the baseline, so a top of 15, a height of 20
    // and a margin of 1 put the bottom at -6.
    return {makeRef<Texture>(std::move(image)), {slot->bitmap_left - margin, slot->bitmap_top - ink.height - margin}};
}

}  // namespace

std::size_t GlyphCache::Hash::operator()(const Key& key) const {
    return std::hash<const Glyph*>{}(key.glyph) +
           static_cast<std::size_t>((key.size * 257 + key.spread) * 65537 + key.blur);
}

const GlyphCache::Picture& GlyphCache::picture(const Glyph& glyph, const GlyphLook& look) {
    const auto steps = [](float pixels) { return std::lround(pixels * kStepsPerPixel); };
    const auto pixels = [](long count) { return static_cast<float>(count) / kStepsPerPixel; };
    const Key key{&glyph, steps(look.size), steps(look.spread), steps(look.blur)};
    if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;

    if (pixels_ > kPixelBudget) {
        pictures_.clear();
        pixels_ = 0;
    }
    // Rasterised from the rounded values, so the picture matches its key whichever look asked
    // first: 20.1 and 20 both give 20.
    const Picture& made = pictures_[key] = rasterise(glyph, {pixels(key.size), pixels(key.spread), pixels(key.blur)});
    if (made.texture) pixels_ += static_cast<std::size_t>(made.texture->size().width * made.texture->size().height);
    return made;
}

}  // namespace engine
