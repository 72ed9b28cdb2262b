/*
 * Creates sprites, stretched frames, digit rows and sheet animations and adds them to a parent
 * under one common set of options. A picture that cannot be had is replaced by an empty node, so
 * the returned reference can be used either way. The sheet helpers build on each other:
 * addSheetSprite shows the first frame, and the looping and passing variants run FrameSheet::play
 * on it.
 */
#include "widgets/layout/Pictures.h"

#include <algorithm>
#include <limits>

#include "core/resources/ResourcesManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/NineSlice.h"

using namespace engine;

namespace {

Sprite& addOrEmpty(Node& parent, const Ref<Sprite>& sprite, const NodeOptions& options) {
    return addNode(parent, sprite ? sprite : makeRef<Sprite>(), options);
}

}  // namespace

// The node must not be null. Position, scale and the like are set on it directly, while z and tag
// go to the parent with addChild.
void arrange(Node& parent, const Ref<Node>& node, const NodeOptions& options) {
    node->setPosition(options.at);
    node->setAnchor(options.anchor);
    node->setScale(options.scale);
    node->setRotation(options.rotation);
    node->setColor(options.color);
    node->setOpacity(options.opacity);
    node->setVisible(options.visible);
    parent.addChild(node, options.z, options.tag);
}

Node& addGroup(Node& parent, const NodeOptions& options) {
    return addNode(parent, Node::create(), options);
}

Sprite& addSprite(Node& parent, std::string_view path, const NodeOptions& options) {
    return addOrEmpty(parent, path.empty() ? nullptr : Sprite::create(path), options);
}

Sprite& addLocalizedSprite(Node& parent, std::string_view file, std::string_view folder, const NodeOptions& options) {
    return addSprite(parent, ResourcesManager::setSprite(file, folder), options);
}

void setPicture(Sprite& sprite, std::string_view path) {
    // An empty path takes the present picture away.
    sprite.setFrame(path.empty() ? nullptr : TextureCache::get().load(path));
}

Node& addNineSlice(Node& parent, std::string_view path, Rect middle, Size size, const NodeOptions& options) {
    Ref<Node> picture = NineSlice::create(path, middle);
    if (!picture) picture = Node::create();
    // A zero size means that the picture keeps the size it was created with.
    if (size != Size{}) picture->setContentSize(size);
    return addNode(parent, picture, options);
}

Node& addDigits(Node& parent, std::string_view text, const NodeOptions& options, StringUtils::DigitStyle style,
                StringUtils::DigitColor color) {
    // The digits go into a group, so the options place, scale and fade the number as a whole.
    Node& row = addGroup(parent, options);
    StringUtils::SetImageNumber(row, text, style, color);
    return row;
}

Action FrameSheet::play(int first) const {
    auto frames = sheetFrames(path, frame, columns, count);
    // Skips the first frames, at most as many as there are: of 16 frames, 4 leaves 12 and 20
    // leaves none. A negative value would point before the beginning and must not be passed.
    frames.erase(frames.begin(), frames.begin() + std::min<std::ptrdiff_t>(first, std::ssize(frames)));
    return animate(std::move(frames), frameSeconds);
}

Sprite& addSheetSprite(Node& parent, const FrameSheet& sheet, const NodeOptions& options) {
    // The rectangle starts at the sheet's origin and is one frame in size, so the sprite shows a
    // single frame before any animation runs.
    return addOrEmpty(parent, Sprite::create(sheet.path, {{}, sheet.frame}), options);
}

Sprite& addLoopingSprite(Node& parent, const FrameSheet& sheet, const NodeOptions& options) {
    Sprite& sprite = addSheetSprite(parent, sheet, options);
    sprite.runAction(act::repeatForever(sheet.play()));
    return sprite;
}

Sprite& addPassingSprite(Node& parent, const FrameSheet& sheet, const NodeOptions& options, float wait) {
    Sprite& sprite = addSheetSprite(parent, sheet, options);
    // Hidden during a wait so that the first frame does not show early; without a wait it is
    // visible at once. This overrides options.visible.
    sprite.setVisible(wait <= 0);
    sprite.runAction(act::sequence({act::delay(wait), act::show(), sheet.play(), act::removeSelf()}));
    return sprite;
}

ColorLayer& addBackdrop(Node& parent, int opacity) {
    // The lowest possible z keeps the backdrop behind its siblings, whatever z they use.
    auto& backdrop = *parent.addChild(ColorLayer::create(kBlack), std::numeric_limits<int>::min());
    backdrop.setOpacity(opacity);
    return backdrop;
}

Sprite& addFadingDim(Node& parent, const NodeOptions& options, float seconds) {
    Sprite& dim = addSprite(parent, kDimPicture, options);
    // Set after addSprite, so these replace the scale and opacity from the options. The dim stays
    // when the fade is over, and taking it away is up to the caller.
    dim.setScale(9, 14);
    dim.setOpacity(0);
    dim.runAction(act::fadeTo(seconds, kBackdropOpacity));
    return dim;
}
