#pragma once

#include <unordered_map>

#include "engine/base/Service.h"
#include "engine/render/Texture.h"

namespace engine {

struct Glyph;

/// How a glyph is rasterised, in pixels.
struct GlyphLook {
    float size = 0;
    /// How far the shape is grown all round, and the width of the soft edge of that.
    float spread = 0;
    float blur = 0;
};

/// White pictures of glyphs, made when first drawn. It forgets them all when they grow too many.
class GlyphCache : public Service<GlyphCache> {
public:
    struct Picture {
        /// Null when there is nothing to show.
        Ref<Texture> texture;
        /// Of its bottom left corner from the pen, in pixels.
        Vec2 offset;
    };

    /// Valid until the next call.
    const Picture& picture(const Glyph& glyph, const GlyphLook& look);

private:
    /// The look in quarters of a pixel.
    struct Key {
        const Glyph* glyph = nullptr;
        long size = 0;
        long spread = 0;
        long blur = 0;

        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    std::unordered_map<Key, Picture, Hash> pictures_;
    std::size_t pixels_ = 0;
};

}  // namespace engine
