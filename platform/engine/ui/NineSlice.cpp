#include "engine/ui/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Along one axis, where each of the three slices starts and ends in the picture, and on the node.
struct Cuts {
    std::array<std::pair<float, float>, 3> source;
    std::array<float, 4> target;
};

Cuts cut(float pictureLength, float middleStart, float middleLength, float length) {
    const float start = std::clamp(middleStart, 0.F, pictureLength);
    const float end = std::clamp(middleStart + middleLength, start, pictureLength);
    const float caps = start + pictureLength - end;
    const float capScale = caps > length ? length / caps : 1;
    // Smoothing would smear the caps' last pixels over a stretched middle, so it is read from pixel centres inwards.
    const float inset = length > pictureLength ? std::min(0.5F, (end - start) / 2) : 0;
    return {{{{0, start}, {start + inset, end - inset}, {end, pictureLength}}},
            {0, start * capScale, length - (pictureLength - end) * capScale, length}};
}

}  // namespace

NineSlice::NineSlice(Ref<Texture> texture, const Rect& middle) : texture_(std::move(texture)), middle_(middle) {
    const Size third = texture_->size() * (1.F / 3);
    if (middle_ == Rect{}) middle_ = {{third.width, third.height}, third};
    setAnchor(anchor::kCenter);
    Node::setContentSize(texture_->size());
}

Ref<NineSlice> NineSlice::create(std::string_view path, const Rect& middle) {
    auto texture = TextureCache::get().load(path);
    return texture ? makeRef<NineSlice>(std::move(texture), middle) : nullptr;
}

Ref<NineSlice> NineSlice::create(std::string_view path, const Rect& middle, Size size) {
    auto slice = create(path, middle);
    if (slice) slice->setContentSize(size);
    return slice;
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    if (width() <= 0 || height() <= 0) return;
    const Cuts across = cut(texture_->size().width, middle_.x, middle_.width, width());
    const Cuts down = cut(texture_->size().height, middle_.y, middle_.height, height());
    const Color color = displayedColor();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto [left, right] = across.source[column];
            const auto [top, bottom] = down.source[row];
            const Rect target{across.target[column], height() - down.target[row + 1],
                              across.target[column + 1] - across.target[column],
                              down.target[row + 1] - down.target[row]};
            renderer.drawTexture(*texture_, {left, top, right - left, bottom - top}, target, toWorld, color);
        }
    }
}

}  // namespace engine
