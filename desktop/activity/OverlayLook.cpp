/*
 * Builds the outlined text and the stretched background that overlay pieces are put together from.
 */
#include "activity/OverlayLook.h"

#include <fmt/format.h>

#include "engine/ui/NineSlice.h"

using namespace engine;

namespace desktop::look {
namespace {

constexpr Color kInk{27, 16, 38};
constexpr Color kBone{255, 243, 214};

}  // namespace

Ref<Label> label(std::string_view text, float size, Size box) {
    auto label = Label::create(text, "fonts/Dead Font Walking.ttf", size, box, HAlign::Center, VAlign::Center);
    label->setColor(kBone);
    // The stroke grows with the font: size 30 gets one of 3.
    label->setStroke(kInk, size / 10);
    return label;
}

Ref<Node> slab(std::string_view name, Size size) {
    Ref<Node> node = NineSlice::create(fmt::format("desktop/{}.png", name));
    // The anchor and size below are set on either node, so a layout holds without the picture.
    if (!node) node = Node::create();
    node->setAnchor(anchor::kCenter);
    node->setContentSize(size);
    return node;
}

}  // namespace desktop::look
