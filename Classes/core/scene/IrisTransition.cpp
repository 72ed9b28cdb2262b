/*
 * Covers and uncovers a layer by scaling two centred pictures, the hole and the fill round it.
 * close() shrinks both, and the fill's sequence carries the caller's action. open() starts new
 * pieces at the closed scale and lets them grow until they remove themselves.
 */
#include "core/scene/IrisTransition.h"

#include "core/resources/ResourcesManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace IrisTransition {
namespace {

struct Piece {
    std::string_view file;
    int z;
    int tag;
    float openScale;
    float closedScale;
};

/// The fill covers the screen round a small window, and the hole's cut-out stands in that window.
constexpr Piece kHole{"ui_common/common_ui_loading_skeleton_hole.png", 1001, 3001, 7, 0.1F};
// The fill's scales are 20 times the hole's at both ends (140 to 7, 2 to 0.1). With the same time
// and easing, the two pictures keep fitting while they move.
constexpr Piece kFill{"ui_common/common_ui_loading_skeleton_fill.png", 1000, 3002, 140, 2};
constexpr float kSeconds = 0.5F;

constexpr int kIconZ = 1002;
constexpr int kIconTag = 3003;
constexpr int kIconWidth = 175;
constexpr int kIconHeight = 164;
constexpr int kIconFrames = 4;

/// A missing picture must not hold the switch up, so an empty node then carries the action.
Node& addPiece(Node& layer, const Piece& piece, float scale, int tag) {
    Ref<Node> node = Sprite::create(piece.file);
    if (!node) node = Node::create();
    node->setPosition(kScreenCenter);
    node->setScale(scale);
    return *layer.addChild(node, piece.z, tag);
}

Action shrink(const Piece& piece) {
    return act::eased(ease::sineOut, act::scaleTo(kSeconds, piece.closedScale));
}

}  // namespace

void close(Node& layer, Action then) {
    addPiece(layer, kHole, kHole.openScale, kHole.tag).runAction(act::sequence({shrink(kHole), act::removeSelf()}));
    // `then` runs 0.55 seconds after the start, 0.5 for the shrinking and 0.05 of delay, and
    // stands before the removal, while its node is still on the layer.
    addPiece(layer, kFill, kFill.openScale, kFill.tag)
        .runAction(act::sequence({shrink(kFill), act::delay(0.05F), std::move(then), act::removeSelf()}));
}

void showLoadingIcon(Node& layer) {
    const std::string sheet = ResourcesManager::setSprite("common_ui_loading.png", "ui_common");
    const auto icon = Sprite::create(sheet, {0, 0, kIconWidth, kIconHeight});
    if (!icon) return;
    icon->setPosition(kScreenCenter);
    icon->setOpacity(0);
    icon->runAction(act::repeatForever(
        ResourcesManager::getAnimateSprite(sheet, kIconWidth, kIconHeight, kIconFrames, 1, kIconFrames, 0.2F)));
    // Runs beside the endless animation: the icon stays invisible until 0.45 seconds, just before
    // the iris has closed at 0.5.
    icon->runAction(act::sequence({act::delay(0.45F), act::fadeIn(0.01F)}));
    layer.addChild(icon, kIconZ, kIconTag);
}

void removeClosed(Node& layer) {
    for (const int tag : {kHole.tag, kFill.tag, kIconTag}) layer.removeChildByTag(tag);
}

void open(Node& layer) {
    for (const Piece& piece : {kHole, kFill}) {
        // Without a tag, so removeClosed() on the same layer cannot take away an opening piece.
        addPiece(layer, piece, piece.closedScale, kNoTag)
            .runAction(
                act::sequence({act::eased(ease::sineIn, act::scaleTo(kSeconds, piece.openScale)), act::removeSelf()}));
    }
    // The icon's animation repeats for ever and never removes it, so it has to be taken off here.
    layer.removeChildByTag(kIconTag);
}

}  // namespace IrisTransition
