/*
 * Adds stretched sprites and digit labels to a parent, and clears its children by tag.
 */
#include "battle/scene/panels/BattlePictures.h"

#include "core/app/AppManager.h"

using namespace engine;

Sprite& addStretchedSprite(Node& parent, std::string_view path, Size size, const NodeOptions& options) {
    Sprite& sprite = addSprite(parent, path, options);
    AppManager::setSpriteSize(sprite, static_cast<int>(size.width), static_cast<int>(size.height));
    return sprite;
}

DigitLabel& addDigitLabel(Node& parent, std::string_view text, std::string_view path, Size cell,
                          const NodeOptions& options) {
    // A failed create gives null, so a label without a strip takes its place and the caller still
    // gets a valid reference.
    const auto label = DigitLabel::create(text, path, cell);
    return addNode(parent, label ? label : makeRef<DigitLabel>(text, nullptr, cell, '0'), options);
}

// Searches afresh after each removal, until no child has the tag.
void removeChildrenByTag(Node& parent, int tag) {
    while (Node* child = parent.childByTag(tag)) parent.removeChild(child);
}
