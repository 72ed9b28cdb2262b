/*
 * Shows a scrolling list of flags and names over the opener and reports the tapped row to a
 * delegate. The constructor posts Covered and close() posts Uncovered on the same channel, so the
 * opener is idle in between. The rows are kept in reverse for a table that fills from the bottom,
 * and choose() turns a table index back into a number in the flag table.
 */
#include "account/signup/SelectCountryView.h"

#include <algorithm>

#include "core/text/CountryFlag.h"
#include "engine/ui/TableView.h"
#include "widgets/dialog/CommonDialog.h"
#include "widgets/layout/Layout.h"
#include "widgets/layout/TouchStatus.h"

using namespace engine;

namespace {

enum Tag { kCloseTag = 1, kMenuTag = 5, kHighlightTag = 44, kFlagTag = 100, kNameTag = 101 };

constexpr Size kTableSize{545, 670};
constexpr Size kCellSize{545, 110};

/// One name is too long for a line.
std::string displayName(std::string_view name) {
    // The prefix has 21 characters, so index 21, the one right after it, becomes the line break.
    // The length stays the same and the rest of the name moves to the second line.
    constexpr std::string_view kFirstLine = "South Georgia and the";
    std::string shown(name);
    if (name.starts_with(kFirstLine)) shown[kFirstLine.size()] = '\n';
    return shown;
}

// Removing the old tint first keeps two pressed calls in a row from stacking two of them. The tint
// lies above the flag and the name, and is translucent so that both stay visible.
void highlight(TableCell& cell, bool pressed) {
    cell.removeChildByTag(kHighlightTag);
    if (pressed) cell.addChild(ColorLayer::create({200, 0, 0, 100}, {480, kCellSize.height}), 100, kHighlightTag);
}

}  // namespace

SelectCountryView::SelectCountryView() {
    addBackdrop(*this);
    // Posted on construction, not on display: a picker that is built must later go through
    // close(), or its opener stays switched off.
    TouchStatusNotification::post(TouchStatusNotification::kLogin, TouchStatus::Covered);
    defaultSettingUI();
    countryTableViewSetting();
    enableTouch();
}

void SelectCountryView::defaultSettingUI() {
    addChild(CommonDialog::create(616, 792, 209, CommonDialogTitleStyle::Normal,
                                  LocalizedString("TEXT_SELECT_COUNTRY", "Select Country"), true),
             1);
    addButton(addMenu(*this, {.z = 10, .tag = kMenuTag}), pressable("ui_signup/btn_ok"),
              [this] { menuCallbackFinish(); },
              {.at = {255, 130},
               .anchor = anchor::kTopLeft,
               .z = 1,
               .tag = kCloseTag,
               .caption = LocalizedString("TEXT_COMMON_CANCEL", "Cancel"),
               .captionSize = 36});
}

// Names and flag pictures are paired by index alone, so the two tables must keep the same order
// and length.
SelectCountryView::Rows SelectCountryView::settingCountry() {
    Rows rows;
    for (std::size_t index = 0; index < Countries.size(); ++index) {
        rows.push_back(makeRef<CountryContent>(displayName(Countries[index].name), CountryFlags[index]));
    }
    return rows;
}

void SelectCountryView::countryTableViewSetting() {
    rows_ = settingCountry();
    // With three countries A, B, C the rows become C, B, A. Index 0 at the bottom is then C, and A
    // stands at the top.
    std::ranges::reverse(rows_);
    // The table asks for kCountryCount cells and fillCell() indexes rows_ with them, so that
    // constant must match the number of rows.
    const TableSource source{.count = [] { return kCountryCount; },
                             .cellSize = [](int) { return kCellSize; },
                             .fill = [this](TableCell& cell, int index) { fillCell(cell, index); },
                             .tapped = [this](TableCell& cell) { choose(cell.index()); },
                             .highlighted = highlight};
    TableView& table =
        addNode(*this, makeRef<TableView>(kTableSize, source, ScrollDirection::Vertical, FillOrder::BottomUp),
                {.at = {130, 320}, .anchor = anchor::kBottomLeft, .z = 1});
    table.reloadData();
    // The offset depends on the height of the content, so the cells have to be loaded first.
    table.setContentOffset(table.minOffset());
}

// Only adds children, so the cell must come without those of an earlier row.
void SelectCountryView::fillCell(TableCell& cell, int index) const {
    const CountryContent& row = *rows_[index];
    addSprite(cell, row.getimagePath(), {.at = {50, 55}, .z = 1, .tag = kFlagTag});
    addLabel(
        cell, row.getcountryName(),
        {.at = {120, 55}, .anchor = anchor::kLeft, .z = 1, .tag = kNameTag, .box = {340, 110}, .align = HAlign::Left});
}

void SelectCountryView::choose(int index) {
    CountryContent& row = *rows_[index];
    // Reverses the order back into a number that starts at 1. With three countries the top row,
    // index 2, gives 1 and the bottom row, index 0, gives 3.
    row.setCountryCode(std::to_string(kCountryCount - index));
    if (!delegate_) return;
    sound::play(sound::kAccept);
    // The delegate is told before the picker closes, while the view and its row are sure to exist.
    delegate_->onClickCountryButton(this, &row);
    close();
}

// Cancelling does not call the delegate, so the opener keeps the country it had.
void SelectCountryView::menuCallbackFinish() {
    sound::play(sound::kDismiss);
    close();
}

// Leaving the parent may drop the last reference to this view, so the line after it uses no
// member.
void SelectCountryView::close() {
    removeFromParent();
    TouchStatusNotification::post(TouchStatusNotification::kLogin, TouchStatus::Uncovered);
}

// Puts the scene one screen height below its place at once; the action then slides it up to the
// origin.
Ref<Scene> SelectCountryView::createTransition(float seconds, Ref<Scene> scene) {
    scene->setPosition({0, -kScreenSize.height});
    scene->runAction(act::moveTo(seconds, {0, 0}));
    return scene;
}
