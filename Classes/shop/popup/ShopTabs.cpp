/*
 * Builds the shop popup's row of tab buttons and the heading below it, and repaints both when a
 * tab is chosen. The constructor leaves the buttons unselected and the heading blank, so the owner
 * has to call select once to show a first page. A tap only runs onTapped; the row changes when
 * select is called. Pictures, headings and report names share one table, and a button's tag is its
 * index there.
 */
#include "shop/popup/ShopTabs.h"

#include <fmt/core.h>

#include <array>

#include "core/app/GameAnalytics.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr float kFirstTabX = 113;
constexpr float kTabWidth = 123;
constexpr float kTabTop = 956;
constexpr float kSelectedTabTop = 962;

struct TabLook {
    std::string_view picture;
    std::string_view titleKey;
    std::string_view title;
    std::string_view reportedAs;
};

/// By tab number.
constexpr std::array kLooks{
    TabLook{"gold", "TEXT_SHOP_SUB_TITLE_GOLD", "Gold", "tab_gold"},
    TabLook{"cash", "TEXT_SHOP_SUB_TITLE_CASH", "Cash", "tab_cross"},
    TabLook{"heart", "TEXT_SHOP_SUB_TITLE_HEART", "Heart", "tab_heart"},
    TabLook{"item", "TEXT_SHOP_SUB_TITLE_ITEM", "Item", ""},
    TabLook{"package", "TEXT_SHOP_SUB_TITLE_PACKAGE", "Package", "tab_package"},
};

const TabLook& lookOf(ShopTab tab) {
    return kLooks.at(static_cast<std::size_t>(tab));
}

std::string pictureOf(ShopTab tab, bool selected) {
    return fmt::format("ui_shop_scene/shop_tab_{}_{}.png", lookOf(tab).picture, selected ? "on" : "off");
}

}  // namespace

ShopTabs::ShopTabs(Node& panel, Menu& menu, const std::function<void(ShopTab)>& onTapped) {
    for (const ShopTab tab : {ShopTab::Gold, ShopTab::Cross, ShopTab::Heart, ShopTab::Package}) {
        // Counting the buttons made so far closes the gap of the item page: Package, number 4,
        // stands fourth at 113 + 3 * 123 = 482.
        const float x = kFirstTabX + kTabWidth * static_cast<float>(buttons_.size());
        buttons_.emplace_back(
            &addButton(menu, pictureOf(tab, false), [onTapped, tab] { onTapped(tab); },
                       {.at = {x, kTabTop}, .anchor = anchor::kTopLeft, .tag = static_cast<int>(tab)}));
    }
    Sprite& plate = addSprite(panel, "ui_shop_scene/shop_sub_title_bg.png", {.at = {360, 818}, .z = 5});
    subTitle_ = &addCaption(plate, "", {.size = 34});
}

void ShopTabs::select(ShopTab tab) {
    for (const auto& button : buttons_) {
        // Item matches no button, so choosing it leaves the whole row enabled and lowered while
        // the heading still changes.
        const bool selected = button->tag() == static_cast<int>(tab);
        button->setEnabled(!selected);
        setTabImage(*button, selected);
    }
    const TabLook& look = lookOf(tab);
    if (!look.reportedAs.empty()) GameAnalytics::clickWhere(look.reportedAs, "POPUP PACKAGE");
    subTitle_->setText(LocalizedString(look.titleKey, look.title));
}

void ShopTabs::setTabImage(MenuItem& button, bool selected) {
    const std::string picture = pictureOf(static_cast<ShopTab>(button.tag()), selected);
    button.setNormalImage(Sprite::create(picture));
    button.setSelectedImage(Sprite::create(picture));
    button.setPositionY(selected ? kSelectedTabTop : kTabTop);
}
