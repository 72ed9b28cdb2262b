/*
 * Builds framed dialogs from layout parts, most of them placed by their depth below the frame's
 * top edge. The create overloads all reach the constructor, which lays the frame, its hanging and
 * the title; the longer ones then set the title text and add the get-item content. That content
 * has the close button, which leads to menuCallback. top_ is read each time a part is placed, so
 * setDialogPositionY moves only parts added after it.
 */
#include "widgets/dialog/CommonDialog.h"

#include <fmt/core.h>

#include <array>

#include "widgets/dialog/DialogParts.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kCloseTag = 5;
constexpr int kDimTag = 9;

/// The depths count down from the frame's top edge.
struct TitleLook {
    std::string_view plate;
    int plateDepth = 0;
    bool grass = false;
    std::optional<int> labelDepth;
};

// League has a plate but no label, and None has neither, so the constructor leaves titleLabel_
// null for both.
TitleLook lookOf(CommonDialogTitleStyle style) {
    switch (style) {
        case CommonDialogTitleStyle::Normal: return {DialogParts::kNormalTitle, 0, true, 11};
        case CommonDialogTitleStyle::Gold: return {DialogParts::kGoldTitle, 18, true, 0};
        case CommonDialogTitleStyle::Red: return {DialogParts::kRedTitle, 14, true, 0};
        case CommonDialogTitleStyle::NormalWithoutGrass: return {DialogParts::kNormalTitle, 0, false, 11};
        case CommonDialogTitleStyle::League: return {"ui_battlewaitingroom_scene/league/bronze.png", 14, false, {}};
        default: return {};
    }
}

struct ItemLook {
    std::string_view icon;
    std::string_view nameKey;
    std::string_view defaultName;
    float plateTextSize;
};

/// By GetItemKind.
constexpr std::array kItemLooks{
    ItemLook{"common_dialog/get_item/get_item_gold.png", "TEXT_GOLD", "Gold", 56},
    ItemLook{"common_dialog/get_item/get_item_cross.png", "TEXT_CROSS", "Cross", 56},
    ItemLook{"common_dialog/get_item/get_item_heart.png", "TEXT_HEART", "Heart", 56},
    ItemLook{"common_dialog/get_item/get_item_ticket_nomal.png", "TEXT_NOMAL_TICKET", "Normal Item Draw", 40},
    ItemLook{"common_dialog/get_item/get_item_ticket_rare.png", "TEXT_RARE_TICKET", "Special Item Draw", 40},
};

/// The kind may be a server's number; one that is unknown shows the amount alone.
ItemLook lookOf(GetItemKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    // A negative kind becomes a huge index in the conversion and so gets the fallback too.
    return index < kItemLooks.size() ? kItemLooks[index] : ItemLook{{}, {}, {}, 56};
}

}  // namespace

CommonDialog::CommonDialog(int width, int height, int top, CommonDialogTitleStyle style, bool chain) : top_(top) {
    const int left = (static_cast<int>(kScreenSize.width) - width) / 2;
    // Half the size goes in because the frame is drawn at scale 2. The halves are whole numbers:
    // 616 by 867 becomes 308 by 433 and shows as 616 by 866.
    addNineSlice(*this, DialogParts::kFrame, DialogParts::kFrameMiddle, {width / 2, height / 2},
                 {.at = {left, belowTop(0).y}, .anchor = anchor::kTopLeft, .z = 3, .scale = 2});
    if (chain) {
        addHangingChain(*this, DialogParts::kChain, {.at = belowTop(35), .anchor = anchor::kBottom});
    } else {
        reachTopBar(*this);
    }
    addTitle(style);
}

Ref<CommonDialog> CommonDialog::create(int width, int height, int top, CommonDialogTitleStyle style, bool chain) {
    return makeRef<CommonDialog>(width, height, top, style, chain);
}

Ref<CommonDialog> CommonDialog::create(int width, int height, int top, CommonDialogTitleStyle style,
                                       std::string_view title, bool chain) {
    auto dialog = create(width, height, top, style, chain);
    dialog->setTitleText(title);
    return dialog;
}

Ref<CommonDialog> CommonDialog::create(int width, int height, int top, CommonDialogTitleStyle style,
                                       std::string_view title, bool chain, GetItemKind kind, int amount, bool dimmed) {
    auto dialog = create(width, height, top, style, title, chain);
    dialog->setUIGetItem(kind, amount, dimmed);
    return dialog;
}

Ref<CommonDialog> CommonDialog::createShop(int width, int height, int top, std::string_view title) {
    // Style None adds no label, so the shop makes its own at a fixed place. That has to happen
    // before setTitleText, which skips a missing label.
    auto dialog = create(width, height, top, CommonDialogTitleStyle::None, true);
    addSprite(*dialog, "ui_shop_scene/shop_popup_top.png", {.at = {360, 1220}, .anchor = anchor::kTop, .z = 1});
    dialog->addTitleLabel({360, 1168});
    dialog->setTitleText(title);
    return dialog;
}

Ref<CommonDialog> CommonDialog::createSimpleGetItemDialog(GetItemKind kind, int amount, CommomDialogDelegate* delegate,
                                                          bool animated) {
    auto dialog = create(616, 867, 99, CommonDialogTitleStyle::Normal, "", true, kind, amount, animated);
    dialog->setCommomDialogDelegate(delegate);
    if (animated) {
        // showAni slides to (0, 0) from wherever the dialog stands, so it has to be moved off the
        // screen first.
        dialog->setPosition(motion::kAboveScreen);
        dialog->showAni();
    }
    return dialog;
}

Vec2 CommonDialog::belowTop(int depth) const {
    // The y axis points up, so depths are subtracted: with top_ at 99, a depth of 26 lies 125
    // below the screen's top edge. A negative depth lies above the frame.
    return {kScreenCenter.x, kScreenSize.height - static_cast<float>(top_ + depth)};
}

void CommonDialog::addTitle(CommonDialogTitleStyle style) {
    const TitleLook look = lookOf(style);
    if (!look.plate.empty()) addSprite(*this, look.plate, {.at = belowTop(look.plateDepth), .z = 5});
    // The grass sticks out 19 above the frame's edge, and z 1 keeps it behind the frame at z 3.
    if (look.grass) addSprite(*this, DialogParts::kGrass, {.at = belowTop(-19), .z = 1});
    if (look.labelDepth) addTitleLabel(belowTop(*look.labelDepth));
}

void CommonDialog::addTitleLabel(Vec2 at) {
    titleLabel_ = &addLabel(*this, "", {.at = at, .z = 7, .size = 50, .fitWidth = 350});
}

void CommonDialog::setTitleText(std::string_view title) {
    if (titleLabel_) titleLabel_->setText(title);
}

void CommonDialog::setUIGetItem(GetItemKind kind, int amount, bool dimmed) {
    const ItemLook look = lookOf(kind);
    // An unknown kind has no key to look up; its name stays empty and the plate shows only the
    // amount, such as "+5".
    const std::string name = look.nameKey.empty() ? "" : LocalizedString(look.nameKey, look.defaultName);

    if (dimmed) addFadingDim(*this, {.at = kScreenCenter, .z = -1, .tag = kDimTag});
    addLocalizedSprite(*this, "get_item_title.png", "common_dialog/get_item", {.at = belowTop(11), .z = 11});
    addSprite(*this, "common_dialog/get_item/get_item_bg.png",
              {.at = belowTop(26) + Vec2{7, 0}, .anchor = anchor::kTop, .z = 6, .scale = 4});
    addSprite(*this, DialogParts::kNamePlate, {.at = belowTop(158), .z = 11});
    addLabel(*this, fmt::format("+{} {}", amount, name),
             {.at = belowTop(139), .z = 11, .size = look.plateTextSize, .fitWidth = 450});
    // The spinning light shares its centre with the icon and lies one z below it, so it turns
    // behind the picture.
    addSprite(*this, "common_dialog/back_light_effect_circle.png", {.at = belowTop(380), .z = 9})
        .runAction(motion::spin());
    addSprite(*this, look.icon, {.at = belowTop(380), .z = 10});
    addSprite(*this, "common_dialog/get_item/get_item_description_bg.png", {.at = belowTop(700), .z = 10});
    addLabel(*this, LocalizedFormat("TEXT_REWARD_GET_COMMENT", "You've get +%d %s", amount, name),
             {.at = belowTop(700), .z = 11, .size = 40, .color = {116, 61, 0}, .box = {370, 160}});

    auto& close = addCloseButton(*this, [this] { menuCallback(); }, {.at = {306, 245}, .z = 10, .tag = kCloseTag});
    // The shift depends on the button's own size, which is known only once it has been made: half
    // its width to the right and half its height down.
    close.setPosition(close.position() + Vec2{close.width() / 2, -close.height() / 2});
    motion::popInNow(close);
    sound::play(sound::kItemPop);
}

void CommonDialog::showAni(std::function<void()> done) {
    motion::dropIn(*this, std::move(done));
}

void CommonDialog::showAni(int distance) {
    const Vec2 rise{0, distance};
    // The jump down and the relative move cancel out: from y 0 with a distance of 200, the dialog
    // starts at -200 and ends at 0 again. The easing carries it slightly past its place before it
    // settles.
    setPosition(position() - rise);
    runAction(act::eased(ease::backOut, act::moveBy(0.5F, rise)));
    sound::play(sound::kPopupDrop);
}

void CommonDialog::menuCallback() {
    removeFromParent();
    // The delegate is held weakly, so one that was never set or has since been destroyed is
    // skipped. By now the dialog has already left its parent.
    if (delegate_) delegate_->onClickBackButton(0);
}
