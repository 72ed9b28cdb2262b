/*
 * Builds lists of sheet cells or whole pictures, and an action that plays such a list on a sprite.
 * Each frame holds a reference to its texture, and the playing step turns progress into a list
 * index and hands that frame to the sprite.
 */
#include "engine/render/FrameAnimation.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

std::vector<SpriteFrame> sheetFrames(std::string_view path, Size cell, int columns, int count) {
    std::vector<SpriteFrame> frames;
    const auto sheet = TextureCache::get().load(path);
    if (!sheet || columns <= 0) return frames;
    for (int index = 0; index < count; ++index) {
        // With four columns, index 5 gives place (1, 1), the second cell of the second row.
        const Vec2 place{index % columns, index / columns};
        frames.push_back({sheet, {{place.x * cell.width, place.y * cell.height}, cell}});
    }
    return frames;
}

std::vector<SpriteFrame> fileFrames(const std::vector<std::string>& paths) {
    std::vector<SpriteFrame> frames;
    for (const std::string& path : paths) {
        if (const auto texture = TextureCache::get().load(path)) frames.push_back({texture, texture->bounds()});
    }
    return frames;
}

Action animate(std::vector<SpriteFrame> frames, float delay) {
    const auto count = static_cast<float>(frames.size());
    const auto shared = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    const auto begin = [shared, count](ActionRun& run) {
        auto* sprite = dynamic_cast<Sprite*>(&run.node);
        if (sprite == nullptr) log("Only a sprite can play a frame animation");
        return Action::Steps{.update = [shared, count, sprite](float progress) {
            // The empty list has to be caught before the clamp below, whose upper bound would then
            // be -1.
            if (sprite == nullptr || shared->empty()) return;
            // With four frames, progress 0.5 gives index 2, while progress 1 gives 4, which the
            // clamp holds at 3.
            const SpriteFrame& frame =
                (*shared)[static_cast<std::size_t>(std::clamp(progress * count, 0.F, count - 1))];
            sprite->setFrame(frame.texture, frame.rect);
        }};
    };
    return {.duration = count * delay, .begin = begin};
}

}  // namespace engine
