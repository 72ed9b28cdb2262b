#include "widgets/layout/Labels.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kOutlineShareOfSize = 0.1F;
constexpr float kDropShareOfSize = 0.06F;
/// Room for one line at the full size, and not for two.
constexpr float kOneLineShareOfSize = 1.4F;

bool isLight(Color color) {
    return std::max({color.r, color.g, color.b}) > 150;
}

/// Boxes the label so that it stands at its anchor just as it would without a box.
void fitToWidth(Label& label, float width) {
    const Vec2 pivot = label.anchor();
    label.setAlignment(pivot.x < 0.25F ? HAlign::Left : (pivot.x > 0.75F ? HAlign::Right : HAlign::Center),
                       pivot.y < 0.25F ? VAlign::Bottom : (pivot.y > 0.75F ? VAlign::Top : VAlign::Center));
    label.setBox({width, std::max(label.height() + 1, label.fontSize() * kOneLineShareOfSize)});
}

}  // namespace

Label& addLabel(Node& parent, std::string_view text, const LabelOptions& options) {
    auto label = Label::create(text, kGameFont, options.size, options.box, options.align, options.verticalAlign);
    label->setPosition(options.at);
    label->setAnchor(options.anchor);
    label->setColor(options.color);
    label->setOpacity(options.opacity);
    label->setVisible(options.visible);
    if (options.fitWidth > 0 && options.box == Size{}) fitToWidth(*label, options.fitWidth);
    if (options.outline.value_or(isLight(options.color))) {
        label->setStroke(palette::kInk, options.size * kOutlineShareOfSize);
        label->setShadow({0, -options.size * kDropShareOfSize}, palette::kInk);
    }
    return *parent.addChild(label, options.z, options.tag);
}
