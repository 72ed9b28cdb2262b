/*
 * Chooses where a picture's pixels live on the card and drops those no longer needed. upload hands
 * out a placement that the store shares, and collect reads it back: the use count tells whether
 * anyone else still holds it, the frame number how long ago it was drawn.
 */
#include "engine/render/gl/TextureStore.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// About a dozen backgrounds. With two atlas pages that is still under 128 MB.
constexpr std::size_t kAloneBudget = std::size_t{48} << 20U;

/// Below this many pixels, skipping the blend saves less than the extra draw call costs.
constexpr std::size_t kAreaWorthUnblending = 100'000;

Placement withOpacityOf(const Image& image, Placement placement) {
    // A picture of 320 by 320 has 102,400 pixels and is scanned; one of 300 by 300 has 90,000 and
    // counts as not opaque unseen.
    placement->opaque = image.size.area() >= kAreaWorthUnblending &&
                        std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
    return placement;
}

}  // namespace

Placement TextureStore::upload(Texture& texture) {
    const bool blank = !texture.packaged_ && texture.image_.empty();
    if (blank) return alone_.emplace_back(texture.size_, nullptr).placement;

    if (texture.smooth_ && atlas_.accepts(texture.size_)) {
        const auto pack = [&](const Image& image, const std::string& key) {
            return withOpacityOf(image, atlas_.add(image, key));
        };
        if (!texture.packaged_) return pack(texture.image_, {});
        Placement known = atlas_.find(texture.name_);
        if (!known) return pack(texture.takePixels(), texture.name_);
        texture.image_ = {};
        return known;
    }
    const Image image = texture.takePixels();
    return withOpacityOf(image, alone_.emplace_back(image.size, image.pixels.data()).placement);
}

void TextureStore::collect(std::uint64_t lastFrame) {
    atlas_.collect(lastFrame);
    alone_.remove_if([](const Alone& each) { return each.placement.use_count() == 1; });
    while (aloneBytes() > kAloneBudget) {
        const auto oldest =
            std::ranges::min_element(alone_, {}, [](const Alone& each) { return each.placement->lastFrame; });
        // If even the oldest was drawn in the last frame, all were, so the store stays over
        // budget.
        if (oldest->placement->lastFrame == lastFrame) break;
        // Holders keep the placement after its texture is gone, and this flag tells them so.
        oldest->placement->evicted = true;
        alone_.erase(oldest);
    }
}

std::size_t TextureStore::aloneBytes() const {
    std::size_t bytes = 0;
    for (const Alone& each : alone_) bytes += each.texture.bytes();
    return bytes;
}

}  // namespace engine
