/*
 * Turns a sheet picture into a sprite and a frame action; playOnce joins the two with a wait and a
 * self-removal, so its caller has nothing to clean up.
 */
#include "battle/SheetEffect.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/FrameAnimation.h"

using namespace engine;

Ref<Sprite> SheetEffect::createSprite() const {
    const auto sprite = Sprite::create(file, {0, 0, frameSize, frameSize});
    return sprite ? sprite : Sprite::create();
}

Action SheetEffect::animate(int first) const {
    auto frames = sheetFrames(file, {frameSize, frameSize}, columns, frameCount);
    // The clamp keeps a `first` past the end from erasing beyond the list. With 12 frames, 5
    // leaves frames 5 to 11 and 20 leaves none.
    frames.erase(frames.begin(), frames.begin() + std::min<std::ptrdiff_t>(first, std::ssize(frames)));
    return engine::animate(std::move(frames), delay);
}

Sprite& SheetEffect::playOnce(Node& parent, Vec2 at, float scale, int z, float wait) const {
    Sprite& sprite = *parent.addChild(createSprite(), z);
    sprite.setPosition(at);
    sprite.setScale(scale);
    sprite.setVisible(wait <= 0);
    sprite.runAction(act::sequence({act::delay(wait), act::show(), animate(), act::removeSelf()}));
    return sprite;
}
