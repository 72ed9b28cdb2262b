// A part's icon, and the gauge of its copies.

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "core/equipment/AvatarParts.h"
#include "core/player/UserInfo.h"
#include "engine/render/RenderTexture.h"
#include "widgets/layout/Gauges.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

// A gauge's pieces, counted from its tag base.
constexpr int kGaugeTag = 20001;
// Each piece's tag is the gauge's base plus its constant. The constants lie 1000 apart, so bases
// from 0 to 999 keep the kinds distinct: base 999 gives a gauge 21000, just below the first bar at
// 21001.
constexpr int kBarTag = 21001;
constexpr int kArrowTag = 22001;
constexpr int kFullTag = 23001;
constexpr int kCountTag = 24001;

std::string inventoryPicture(std::string_view name) {
    return fmt::format("ui_zombieset_scene/inventory/{}.png", name);
}

std::string arrowPicture(bool enough) {
    return inventoryPicture(enough ? "item_count_arrow_upgrade" : "item_count_arrow_more");
}

/// What a gauge shows; by default nothing but its background.
struct GaugeState {
    // False hides the whole gauge, background included.
    bool visible = true;
    std::string text;
    // No value hides the bar, which is different from a bar at 0.
    std::optional<float> bar;
    // Shows the picture of a filled gauge, and picks the upgrade arrow.
    bool full = false;
    bool arrow = false;
};

// An empty slot hides the gauge, while a set or a part not owned shows the bare background.
// Otherwise 3 copies of 10 give "3 / 10", a bar and the "more" arrow; 10 or more mark it full as
// well.
GaugeState copiesState(bool owned, AvatarPartType type, int count, int needed) {
    if (type == AvatarPartType::Empty) return {.visible = false};
    if (type == AvatarPartType::Set || !owned) return {};
    return {.text = fmt::format("{} / {}", count, needed),
            .bar = percentOf(count, needed),
            .full = count >= needed,
            .arrow = true};
}

// Counts the pieces of a set that the player has. A skin replaces the numbers with a word, but the
// pieces still decide between bar and full picture: 2 of 4 shows the bar, 4 of 4 the full one. No
// arrow is shown.
GaugeState setState(int itemSeq, int skin) {
    const int have = UserInfo::getInstance().getCountSetItem(itemSeq);
    const int pieces = UserInfo::getInstance().getMaxCountSetItem(itemSeq);
    return {.text = skin != 0 ? LocalizedString("TEXT_LIMIT_SKIN", "Skin") : fmt::format("{} / {}", have, pieces),
            .bar = have < pieces ? std::optional(percentOf(have, pieces)) : std::nullopt,
            .full = have >= pieces};
}

// Writes each property on every call, so a gauge reused for another part keeps nothing of the
// previous one.
void show(Node& gauge, int tagBase, const GaugeState& state) {
    auto* bar = gauge.childByTag<ProgressBar>(tagBase + kBarTag);
    auto* arrow = gauge.childByTag<Sprite>(tagBase + kArrowTag);
    auto* full = gauge.childByTag(tagBase + kFullTag);
    auto* count = gauge.childByTag<Label>(tagBase + kCountTag);
    // Checked before anything changes, so a gauge lacking a piece is left as it was.
    if (bar == nullptr || arrow == nullptr || full == nullptr || count == nullptr) return;

    gauge.setVisible(state.visible);
    bar->setVisible(state.bar.has_value());
    bar->setPercentage(state.bar.value_or(0));
    full->setVisible(state.full);
    arrow->setVisible(state.arrow);
    arrow->setTexture(arrowPicture(state.full));
    count->setText(state.text);
}

}  // namespace

Ref<Node> AvatarParts::createPartsIcon() const {
    // An empty slot hides the background and the grade, but the hidden background still gives the
    // icon its size.
    const bool filled = getType() != AvatarPartType::Empty;
    const auto icon = Layer::create();
    auto& background =
        addSprite(*icon, inventoryPicture("char_bg"), {.anchor = anchor::kBottomLeft, .visible = filled});
    // Must come before the centre is computed, as the other pieces are placed from it.
    icon->setContentSize(background.contentSize());
    const Vec2 centre{icon->width() / 2, icon->height() / 2};

    addSprite(*icon, getFileNameIcon(), {.at = centre});
    addSprite(*icon, getRankImagePath(getGrade()),
              {.at = centre + Vec2{50, 48}, .anchor = anchor::kTopRight, .visible = filled});
    auto& plate = addSprite(*icon, inventoryPicture("char_upgrade"),
                            {.at = centre - Vec2{52, 52}, .anchor = anchor::kBottomLeft});
    addLabel(plate, fmt::format("Lv.{}", getUpgrade()),
             {.at = {plate.width() / 2, plate.height() / 2}, .size = 20, .color = palette::kBadgeYellow});
    return icon;
}

// Adds all four pieces before calling show, which does nothing if one is missing. A set gets only
// the background here; setUIPartsCount fills in its pieces.
Ref<Node> AvatarParts::createUIPartsCount(int tagBase, const AvatarParts& part, int count) {
    const auto gauge = Sprite::create();
    setPicture(*gauge, inventoryPicture("item_count_gage_bg"));
    gauge->setAnchor(anchor::kTopLeft);
    gauge->setTag(tagBase + kGaugeTag);

    addBar(*gauge, inventoryPicture("item_count_gage_more"),
           {.at = {2, 2}, .anchor = anchor::kBottomLeft, .tag = tagBase + kBarTag});
    addSprite(*gauge, inventoryPicture("item_count_gage_upgrade"),
              {.at = {2, 2}, .anchor = anchor::kBottomLeft, .tag = tagBase + kFullTag});
    addSprite(*gauge, arrowPicture(false),
              {.at = {-17, -2}, .anchor = anchor::kBottomLeft, .tag = tagBase + kArrowTag});
    addLabel(*gauge, "",
             {.at = {gauge->width() / 2, gauge->height() / 2},
              .tag = tagBase + kCountTag,
              .size = 23,
              .fitWidth = gauge->width() - 26});

    // Any other number is displayed in place of the part's own count, while the number needed
    // still comes from the part.
    const int copies = count == -1 ? part.getCount() : count;
    show(*gauge, tagBase, copiesState(part.getIsGet(), part.getType(), copies, part.getNextLevelUpCount()));
    return gauge;
}

void AvatarParts::setUIPartsCount(int tagBase, Node& node, const AvatarParts& part) {
    setUIPartsCount(tagBase, node, part.getIsGet(), part.getType(), part.getCount(), part.getNextLevelUpCount(),
                    part.getItemSeq(), part.getSkinSeq());
}

// Finds the gauge by its tag under the node it was added to, and does nothing if it is not there.
// For a set, the ownership and copy numbers are ignored; for other types, the item number and skin
// are.
void AvatarParts::setUIPartsCount(int tagBase, Node& node, bool owned, AvatarPartType type, int count, int needed,
                                  int itemSeq, int skin) {
    Node* gauge = node.childByTag(tagBase + kGaugeTag);
    if (gauge == nullptr) return;
    show(*gauge, tagBase,
         type == AvatarPartType::Set ? setState(itemSeq, skin) : copiesState(owned, type, count, needed));
}

// Draws the text 24 times on a circle of radius `width` around the centre, one copy every 15
// degrees, so that together they form an outline. The label's text and size are read once; a later
// change to it needs a new stroke.
Ref<RenderTexture> AvatarParts::createStroke(Label& label, float width, Color color) {
    constexpr int kCopies = 24;
    // Leaves room for the circle on each side: a label of 100 by 30 with width 3 needs 106 by 36.
    const Size size{label.width() + 2 * width, label.height() + 2 * width};
    const auto copies = Node::create();
    for (int copy = 0; copy < kCopies; ++copy) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(copy) / kCopies;
        // Copy 0 is shifted by (0, width) and copy 6, at 90 degrees, by (width, 0).
        const Vec2 at{size.width / 2 + width * std::sin(angle), size.height / 2 + width * std::cos(angle)};
        // The copies carry no outline of their own, which would widen the stroke beyond `width`.
        addLabel(*copies, label.text(), {.at = at, .size = label.fontSize(), .color = color, .outline = false});
    }
    return RenderTexture::create(size, copies);
}
