/*
 * Plays the short animations on and round a single block. An effect that must move and vanish with
 * the block becomes a child of its sprite, placed in the sprite's own space; one that must outlast
 * the block goes into the sprite's parent or into the layer passed in. Nothing is stored here:
 * once started, an effect is carried on by its actions alone.
 */
#include "battle/board/effects/BlockEffects.h"

#include <fmt/core.h>

#include "battle/board/Block.h"
#include "engine/actions/Actions.h"
#include "engine/render/FrameAnimation.h"
#include "widgets/layout/Pictures.h"

using namespace engine;

namespace {

constexpr int kMergeZ = 11;
constexpr int kPopZ = 30;
constexpr int kIceZ = 35;
constexpr int kIceTag = 11;
// Within a block's sprite.
constexpr int kSparkleZ = 10;
constexpr int kFlameZ = 50;
constexpr Vec2 kBlockCenter{kCellSize / 2, kCellSize / 2};

/// The sheets of 90 px frames are drawn as if their frames were 128 px.
constexpr float kSheetEnlargement = 1.4222F;
constexpr float kParticleScale = 6 * kSheetEnlargement;
constexpr float kGlintScale = 3;
constexpr float kItemFrameDelay = 0.033F;

const FrameSheet kSmallPop{"gameBlock/block_pop_3.png", {90, 90}, 4, 8, 0.055F};
const FrameSheet kMediumPop{"gameBlock/block_pop_4.png", {90, 90}, 4, 8, 0.055F};
const FrameSheet kBigPop{"gameBlock/block_pop_5.png", {90, 90}, 4, 9, 0.055F};
const FrameSheet kIce{"item_effect/ice_fx_new.png", {102, 102}, 10, 13, 0.1F};
constexpr int kIceGlintFrame = 7;
constexpr int kFlameFrames = 12;

// Tints only the small burst of popBlock; purple, item boxes and all other kinds fall through to
// white.
Color popColor(BlockKind kind) {
    switch (kind) {
        case BlockKind::Red: return {237, 50, 56};
        case BlockKind::Green: return {34, 165, 10};
        case BlockKind::Blue: return {5, 24, 149};
        case BlockKind::Yellow: return {253, 117, 8};
        default: return kWhite;
    }
}

FrameSheet itemSheet(std::string_view name, int level, float frameSize, int count) {
    return {fmt::format("gameBlock/block_pop_item_{}_{}.png", name, level),
            {frameSize, frameSize},
            4,
            count,
            kItemFrameDelay};
}

}  // namespace

void popBlock(Block& block, int count, bool big) {
    Sprite& sprite = block.sprite();
    const auto play = [&](const FrameSheet& sheet, float scale) -> Sprite& {
        // The burst hangs on the sprite's parent, so it plays on when the block's sprite goes; the
        // sprite must therefore have a parent at this point.
        return addPassingSprite(*sprite.parent(), sheet,
                                {.at = sprite.position(), .z = kPopZ, .scale = scale * kSheetEnlargement});
    };
    block.setPopImage();
    // `big` outranks the count, so a cross gets the largest burst even with a count of 3. Here and
    // for four the block itself is coloured; for three only the burst is.
    if (big || count >= 5) {
        play(kBigPop, 2.5F);
        sprite.setColor({255, 20, 0});
    } else if (count == 4) {
        play(kMediumPop, 2);
        sprite.setColor({255, 100, 0});
    } else {
        play(kSmallPop, 1.6F).setColor(popColor(block.kind()));
    }
}

void createItemParticle(Block& block, int level) {
    addPassingSprite(block.sprite(), itemSheet("get_particle", level, 90, 13),
                     {.at = kBlockCenter, .z = kSparkleZ, .scale = kParticleScale});
    addPassingSprite(block.sprite(), itemSheet("get", level, 64, 10),
                     {.at = kBlockCenter, .z = kSparkleZ + 1, .scale = kGlintScale}, 0.34F);
}

void playMergeEffect(Node& layer, BlockKind kind, Vec2 from, Vec2 to) {
    constexpr float kSeconds = 0.15F;
    Sprite* ghost = layer.addChild(Sprite::create(Block::getBlockFileName(static_cast<int>(kind))), kMergeZ);
    if (ghost == nullptr) return;
    ghost->setPosition(from);
    // Fading stops at 80, so the ghost is still faintly visible when it arrives and is removed.
    ghost->runAction(
        act::sequence({act::spawn({act::moveTo(kSeconds, to), act::fadeTo(kSeconds, 80)}), act::removeSelf()}));
}

void playItemUseEffect(Node& layer, Vec2 at, int level) {
    addPassingSprite(layer, itemSheet("use", level, 64, 8), {.at = at, .z = kPopZ, .scale = kGlintScale});
    addPassingSprite(layer, itemSheet("use_particle", level, 90, 16),
                     {.at = at, .z = kPopZ + 1, .scale = kParticleScale}, 0.13F);
}

void lightFlame(Block& block) {
    std::vector<std::string> files;
    for (int frame = 1; frame <= kFlameFrames; ++frame) {
        files.push_back(fmt::format("item_effect/fire/fire1_{:02}.png", frame));
    }
    Sprite* flame = block.sprite().addChild(Sprite::create(files.front()), kFlameZ);
    if (flame == nullptr) return;
    flame->setPosition(kBlockCenter + Vec2{0, 40});
    flame->setScale(2);
    flame->runAction(act::repeatForever(animate(fileFrames(files), kItemFrameDelay)));
}

void tremble(Block& block) {
    constexpr float kStep = 0.03F;
    block.setPopImage();
    block.sprite().runAction(act::tintTo(0.2F, {255, 0, 0}));
    // The offsets add up to 4 - 8 + 4 = 0, so each round of 0.09 s ends where it began and the
    // shaking does not drift.
    block.sprite().runAction(act::repeatForever(
        act::sequence({act::moveBy(kStep, {4, 0}), act::moveBy(kStep, {-8, 0}), act::moveBy(kStep, {4, 0})})));
}

Node* playIce(Node& layer, Vec2 at, float seconds) {
    Sprite& ice = addSheetSprite(layer, kIce, {.at = at, .z = kIceZ, .tag = kIceTag});
    const Action forming = kIce.play();
    ice.runAction(forming);
    // The pause inside the loop is as long as the forming, so the first glint starts when the
    // forming ends, and the same pause precedes each later one.
    ice.runAction(act::repeatForever(act::sequence({act::delay(forming.duration), kIce.play(kIceGlintFrame)})));
    ice.runAction(act::sequence({act::delay(seconds), act::fadeOut(0.1F), act::removeSelf()}));
    // The layer holds the sprite; the pointer is good only until the removal, `seconds` + 0.1 s
    // after the actions start.
    return &ice;
}
