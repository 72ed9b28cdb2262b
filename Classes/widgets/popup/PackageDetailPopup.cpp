// The form of CustomPopup that lists what a package holds, how long it is on sale and what it costs.

#include <fmt/core.h>

#include "shop/ShopItem.h"
#include "shop/common/ShopFigures.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/popup/PopupFrame.h"

using namespace engine;

namespace {

constexpr Color kGreyBlue{125, 144, 184};
constexpr Color kPriceColor{9, 51, 0};
constexpr int kContentZ = 5;
constexpr float kSlotPitch = 140;
/// A slot's name is the widest thing in it.
constexpr float kSlotWidth = kSlotPitch - 8;
// Four slots fill this exactly: 140 * 3 + 132 = 552. It has to match the width given to the frame
// in packageDetailPopupShow().
constexpr float kFrameWidth = 552;
constexpr float kColumnWidth = 200;
/// The package type that shows a single part, large.
constexpr int kSinglePartPackage = 3;
// Scheduling and unscheduling both go by this name.
constexpr std::string_view kCountdownTimer = "TimerPackageEnd";

Label& addGreyText(Node& parent, std::string_view text, Vec2 at, float size, float width) {
    return addLabel(parent, text, {.at = at, .z = kContentZ, .size = size, .color = kGreyBlue, .fitWidth = width});
}

/// A heading between two rules.
void addHeading(Node& parent, std::string_view text, Vec2 at, std::string_view rule) {
    addSprite(parent, rule, {.at = at - Vec2{0, 28}, .z = kContentZ});
    const Sprite& line = addSprite(parent, rule, {.at = at + Vec2{0, 28}, .z = kContentZ});
    // The text is fitted to the rule's width, so a long translation does not stick out past the
    // lines.
    addGreyText(parent, text, at, 36, line.width());
}

// Kinds without a picture of their own fall back on the part's icon, or on an empty path if the
// line has no part.
std::string iconOf(const ShopItem::PackageItem& line) {
    switch (line.kind) {
        case PackageItemKind::Gold: return "ui_shop_scene/shop_package_detail_icon_gold.png";
        case PackageItemKind::Cross: return "ui_shop_scene/shop_package_detail_icon_cross.png";
        case PackageItemKind::Heart: return "ui_shop_scene/shop_package_detail_icon_heart.png";
        case PackageItemKind::Chest:
            return fmt::format("ui_shop_scene/shop_package_detail_icon_chest_{}.png", line.chestType);
        default: return line.part ? line.part->getFileNameIcon() : "";
    }
}

void addSlot(Node& parent, const ShopItem::PackageItem& line, Vec2 at, float countSize, float countWidthShare) {
    addSprite(parent, "ui_zombieset_scene/inventory/char_bg.png", {.at = at, .z = kContentZ});
    addSprite(parent, iconOf(line), {.at = at, .z = 6});
    if (line.part) {
        addSprite(parent, AvatarParts::getRankImagePath(line.part->getGrade()),
                  {.at = at + Vec2{50, 48}, .anchor = anchor::kTopRight, .z = 7});
    }
    Sprite& badge = addSprite(parent, "ui_zombieset_scene/inventory/char_upgrade.png",
                              {.at = at - Vec2{52, 52}, .anchor = anchor::kBottomLeft, .z = 7});
    addLabel(badge, std::to_string(line.count),
             {.at = badge.contentSize().center() - Vec2{3, 0},
              .size = countSize,
              .color = palette::kBadgeYellow,
              .box = {badge.width() * countWidthShare, badge.height()}});
}

void addContents(Node& parent, const ShopItem& item) {
    const auto lines = item.getPackageItemsList();
    // Names are matched to lines by index alone, so this list must be at least as long as the
    // other.
    const auto names = item.getPackageItemsNameList();
    if (item.getPackageType() == kSinglePartPackage && !lines.empty()) {
        Layer& doubled = addNode(parent, Layer::create(), {.z = kContentZ, .scale = 2});
        addSlot(doubled, lines.front(), {360, 692}, 20, 1);
        addGreyText(doubled, names.front(), {360, 612}, 22, 230);
        return;
    }
    // Four slots fill the frame; only a longer row, which would stand over its edges, is drawn smaller.
    const auto count = static_cast<float>(lines.size());
    // Five slots are 140 * 4 + 132 = 692 wide and are drawn at 552 / 692, about 0.8. Three would
    // give more than 1, which min() holds at 1.
    const float rowWidth = kSlotPitch * (count - 1) + kSlotWidth;
    Node& row = addGroup(parent, {.at = {360, 784}, .z = kContentZ, .scale = std::min(1.0F, kFrameWidth / rowWidth)});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Centres the row on the group's origin: four slots stand at -210, -70, 70 and 210.
        const float x = kSlotPitch * (static_cast<float>(i) - (count - 1) / 2);
        addSlot(row, lines[i], {x, 0}, 16, 1.2F);
        addGreyText(row, names[i], {x, -74}, 24, kSlotWidth);
    }
}

// Shows one second less than remains, as days, hours, minutes and seconds: with 90062 left, 90061
// is shown as 01:01:01:01. One second left reads as all zeros, and at none left the text changes
// to the end of sale and the timer stops itself.
void TimerPackageEnd(Label& countdown, const ShopItem& item) {
    const int shown = item.getRemainingSaleTime() - 1;
    if (shown < 0) {
        countdown.unschedule(kCountdownTimer);
        countdown.setText(LocalizedString("TEXT_SHOP_PACKAGE_TIME_END", "End of sale"));
        return;
    }
    countdown.setText(LocalizedFormat("TEXT_SHOP_PACKAGE_TIME", "%02d:%02d:%02d:%02d", shown / 86400, shown / 3600 % 24,
                                      shown / 60 % 60, shown % 60));
}

void addSaleColumns(Node& parent, const Ref<ShopItem>& item) {
    constexpr std::string_view kShortRule = "ui_shop_scene/shop_package_detail_line_short.png";
    addHeading(parent, LocalizedString("TEXT_SHOP_PACKAGE_TIME_TITLE", "End of sale"), {252, 480}, kShortRule);
    Label& countdown = addGreyText(parent, "", {252, 410}, 34, kColumnWidth);
    // The callback holds its own reference to the item, which keeps it alive while the timer runs.
    // The label is held by plain reference, as the timer is scheduled on that very label.
    countdown.schedule(kCountdownTimer, 1, [&countdown, item] { TimerPackageEnd(countdown, *item); });
    // Fills in the text at once instead of after the first second. It comes after schedule() so
    // that, for a sale already over, there is a timer to take off.
    TimerPackageEnd(countdown, *item);

    addHeading(parent, LocalizedString("TEXT_SHOP_PACKAGE_BUY_COUNT", "Limited Quantity"), {468, 480}, kShortRule);
    // What is left of the limit, then the limit: 2 bought out of 5 gives "3/5".
    addGreyText(parent, fmt::format("{}/{}", item->getBuyMaxCount() - item->getBuyCount(), item->getBuyMaxCount()),
                {468, 410}, 34, kColumnWidth);
}

// Without a discount the price stands alone in the middle of the button. With one it moves 60 to
// the right and is fitted to 150, to make room for the crossed-out price on the left.
void addPrice(Node& button, const ShopItem& item) {
    const bool discounted = item.getDisCountPercent() > 0;
    addCaption(button, buyCaption(item.getPrice()),
               {.at = {discounted ? 60 : 0, 4}, .size = 32, .color = kPriceColor, .fitWidth = discounted ? 150.0F : 0});
    if (!discounted) return;
    // Despite its name, getDisCountedPrice() supplies the price that is crossed out; the one to
    // pay comes from getPrice().
    const Label& former = addCaption(button, priceText(item.getDisCountedPrice()),
                                     {.at = {-60, 4}, .z = 2, .size = 32, .color = kPriceColor, .fitWidth = 84});
    // Placed by the label's own position and one z above it, so the line follows if the label is
    // moved.
    addSprite(button, "ui_shop_scene/shop_content_package_discount_line.png", {.at = former.position(), .z = 3});
}

}  // namespace

// The item must not be null, as it is read at once. It is kept in product_, where the delegate can
// find it through product() when a click is reported.
void CustomPopup::packageDetailPopupShow(const Ref<ShopItem>& item) {
    product_ = item;
    Node& container = addGroup(*this, {.at = motion::kAboveScreen});
    Node& frame = PopupFrame::addHanging(container, {552, 950}, 168);
    addLabel(container, item->getPackageName(), {.at = {360, 994}, .z = kContentZ, .size = 54, .fitWidth = 460});
    addHeading(container, LocalizedString("TEXT_SHOP_PACKAGE_ITEM_LIST", "ItemList"), {360, 898},
               "ui_shop_scene/shop_package_detail_line.png");
    addContents(container, *item);
    addSaleColumns(container, item);

    // The buttons belong to the frame and are placed in its points, 276 being half of its width of
    // 552, whereas the texts and slots above are placed in the container's.
    Menu& menu = addMenu(frame, {.priority = kPopupTouchPriority});
    addPrice(addButton(menu, pressable("ui_shop_scene/shop_package_detail_btn_buy"), [this] { onClickPositive(); },
                       {.at = {276, 110}, .anchor = anchor::kBottom}),
             *item);
    addButton(menu, pressable("ui_common/common_ui_close"), [this] { onClickNegative(); }, {.at = {276, -24}});

    motion::dropIn(container);
    setTag(kPackageDetailTag);
    present();
}
