/*
 * Lays the parts out four to a row and turns taps into notifications. showRows stores the padded
 * list in slots_ and reloads the table, which draws through rowCount and fillRow. A tap reaches
 * SelectCallback, which records the part, posts kItemSetting and scrolls the row into view. It
 * puts nothing on itself: that is left to the listeners, and reflesh then redraws the marks that
 * the room has changed.
 */
#include "lobby/equipment/Inven.h"

#include <fmt/core.h>

#include "core/player/UserInfo.h"
#include "engine/base/NotificationCenter.h"
#include "lobby/equipment/SetEntries.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kColumns = 4;
constexpr std::size_t kFewestSlots = 16;
constexpr Size kViewSize{680, 340};
constexpr Size kRowSize{150, 194};
constexpr float kRowScale = 1.25F;
constexpr int kRowMenuTag = 500;

// The index given to createPopup comes back in the button callbacks and says which answers dismiss
// the popup. With kWearOrSell, yes posts kItemSetting and no posts kItemSell, and neither callback
// dismisses it.
enum PopupIndex { kWearOrSell = 1, kDismissOnNo = 2, kDismissOnYes = 3, kDismissOnBoth = 4 };

std::string picture(std::string_view name) {
    return fmt::format("ui_zombieset_scene/inventory/{}.png", name);
}

void addBadges(Node& cell, const AvatarParts& part, Vec2 at, int column) {
    // Each kind of badge has its own base tag, to which the column is added: in column 2 the
    // background is 103 and the lock 1003. The bases must stay at least four apart, or badges of
    // one row would share a tag.
    addSprite(cell, picture("char_bg"), {.at = at, .z = -1, .tag = 101 + column});
    addSprite(cell, AvatarParts::getRankImagePath(part.getGrade()),
              {.at = at + Vec2{50, 48}, .anchor = anchor::kTopRight, .z = 3, .tag = 2001 + column});
    if (!isSet(part)) {
        Node& plate = addSprite(cell, picture("char_upgrade"),
                                {.at = at - Vec2{52, 52}, .anchor = anchor::kBottomLeft, .z = 3, .tag = 3001 + column});
        addLabel(plate, fmt::format("Lv.{}", part.getUpgrade()),
                 {.at = plate.contentSize().center(),
                  .tag = 4001 + column,
                  .size = 20,
                  .color = palette::kBadgeYellow,
                  .fitWidth = 46});
    }
    if (!part.getIsGet()) {
        addSprite(cell, picture("char_lock"),
                  {.at = at - Vec2{58, 58}, .anchor = anchor::kBottomLeft, .z = 5, .tag = 1001 + column});
    }
    if (part.getIsWear()) addSprite(cell, picture("choice_y"), {.at = at, .z = 10, .tag = 11 + column, .scale = 0.86F});
    if (part.getIsTempWear()) {
        addSprite(cell, picture("choice_n"), {.at = at, .z = 10, .tag = 10001 + column, .scale = 0.86F});
    }

    Node& copies = *cell.addChild(AvatarParts::createUIPartsCount(column, part), 1);
    copies.setPosition(at - Vec2{51, 65});
    copies.setScale(0.9F);
    AvatarParts::setUIPartsCount(column, cell, part);
}

}  // namespace

Inven::Inven() : room_(UserInfo::getInstance().getInven(), UserInfo::getInstance().getAvatar()) {
    table_ = addChild(
        makeRef<TableView>(kViewSize, TableSource{.count = [this] { return rowCount(); },
                                                  .cellSize = [](int) { return kRowSize; },
                                                  .fill = [this](TableCell& cell, int row) { fillRow(cell, row); }}));
    table_->setPosition({40, 375});
    tableDataChange(AvatarPartType::Set);
}

void Inven::tableDataChange(AvatarPartType type) {
    // A copy is filtered, so the room keeps its full list for the next type.
    PartList parts = room_.getItemData();
    std::erase_if(parts, [type](const auto& part) { return part->getType() != type; });
    showRows(std::move(parts));
}

void Inven::showRows(PartList parts) {
    slots_ = std::move(parts);
    // One empty part fills all the spare slots. The rows have to be full, because rowCount divides
    // by four and fillRow reads four slots for each row: 3 parts become 16 slots, and 18 become
    // 20.
    const auto empty =
        makeRef<AvatarParts>(PartValues{.type = AvatarPartType::Empty, .name = "ui_zombieset_scene/empty.png"});
    while (slots_.size() < kFewestSlots || slots_.size() % kColumns != 0) slots_.push_back(empty);
    table_->reloadData();
}

int Inven::rowCount() const {
    return static_cast<int>(slots_.size()) / kColumns;
}

// Enough when only marks or levels have changed. A different list of parts has to go through
// showRows, as slots_ is not rebuilt here.
void Inven::reflesh() {
    for (int row = 0; row < rowCount(); ++row) table_->updateCell(row);
}

void Inven::fillRow(Node& cell, int row) {
    cell.setScale(kRowScale);
    Menu& menu = addScrollMenu(cell, {.tag = kRowMenuTag});
    for (int column = 0; column < kColumns; ++column) {
        // A counted reference, which the button's callback copies, so the part outlives a change
        // of slots_ for as long as the button can be tapped.
        const Ref<AvatarParts> part = slots_.at(row * kColumns + column);
        const Vec2 at{70 + 124 * column, 90};
        if (part->getType() == AvatarPartType::Empty) {
            addSprite(cell, part->getName(), {.at = at});
            continue;
        }
        // Kept on the part for SelectCallback, which gets no row with the tap.
        part->setInvenFloor(row);
        addButton(menu, part->getFileNameIcon(), [this, part] { SelectCallback(*part); },
                  {.at = at, .tag = column + 1});
        addBadges(cell, *part, at, column);
    }
}

void Inven::setInvenTouchEnable(bool enabled) {
    // The flag makes SelectCallback ignore taps, while the table has its own switch. holdStill
    // turns off only the table's.
    touchEnabled_ = enabled;
    table_->setTouchEnabled(enabled);
}

void Inven::SelectCallback(AvatarParts& part) {
    if (!touchEnabled_) return;
    sound::play("sound/ui/inven_item_equip.wav");
    // Recorded before posting, as the notification takes its item number from here and listeners
    // read the part from lastTouched().
    lastTouched_ = &part;
    postLastTouched(kItemSetting);
    scrollIntoView(part.getInvenFloor());
}

void Inven::scrollIntoView(int row) {
    // Rows count from the top but the offset from the bottom. With 4 rows, row 0 has its lower
    // edge at 3 * 194 = 582, so the offset is held between -582 and 340 - 582 - 194 = -436. At the
    // first the row rests on the view's lower edge, at the second it touches the upper one. A row
    // already in full view doesn't move.
    const float bottom = static_cast<float>(rowCount() - row - 1) * kRowSize.height;
    table_->setContentOffset(
        {0, std::clamp(table_->contentOffset().y, -bottom, kViewSize.height - bottom - kRowSize.height)});
}

void Inven::postLastTouched(std::string_view notification) const {
    if (lastTouched_) NotificationCenter::get().post(notification, std::to_string(lastTouched_->getItemSeq()));
}

void Inven::createPopup(int index, std::string_view title, std::string_view message) {
    popup_ = CustomPopup::showQuestion(message, this, index, title);
}

void Inven::onClickPositiveButton(CustomPopup* popup, int index) {
    if (index == kWearOrSell) postLastTouched(kItemSetting);
    if (index == kDismissOnYes || index == kDismissOnBoth) popup->dismiss();
}

void Inven::onClickNegativeButton(CustomPopup* popup, int index) {
    if (index == kWearOrSell) postLastTouched(kItemSell);
    if (index == kDismissOnNo || index == kDismissOnBoth) popup->dismiss();
}
