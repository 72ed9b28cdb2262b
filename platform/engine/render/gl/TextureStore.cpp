#include "engine/render/gl/TextureStore.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// About a dozen backgrounds. With two atlas pages that is still under 128 MB.
constexpr std::size_t kAloneBudget = std::size_t{48} << 20U;

}  // namespace

Placement TextureStore::upload(Texture& texture) {
    const bool blank = !texture.packaged_ && texture.image_.empty();
    if (blank) return alone_.emplace_back(texture.size_, texture.smooth_, nullptr).placement;

    if (texture.smooth_ && atlas_.accepts(texture.size_)) {
        if (!texture.packaged_) return atlas_.add(texture.image_, {});
        Placement known = atlas_.find(texture.name_);
        if (!known) return atlas_.add(texture.takePixels(), texture.name_);
        texture.image_ = {};
        return known;
    }
    const Image image = texture.takePixels();
    Placement placement = alone_.emplace_back(image.size, texture.smooth_, image.pixels.data()).placement;
    placement->opaque = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
    return placement;
}

void TextureStore::collect(std::uint64_t lastFrame) {
    atlas_.collect(lastFrame);
    alone_.remove_if([](const Alone& each) { return each.placement.use_count() == 1; });
    while (aloneBytes() > kAloneBudget) {
        const auto oldest =
            std::ranges::min_element(alone_, {}, [](const Alone& each) { return each.placement->lastFrame; });
        if (oldest->placement->lastFrame == lastFrame) break;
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
