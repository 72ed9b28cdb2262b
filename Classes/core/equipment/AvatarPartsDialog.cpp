// The dialog that announces a new part, or a sum of money.

#include <fmt/core.h>

#include "core/equipment/AvatarParts.h"
#include "core/player/UserInfo.h"
#include "widgets/dialog/DialogParts.h"
#include "widgets/layout/Gauges.h"
#include "widgets/layout/Layout.h"
#include "widgets/reward/PartCard.h"

using namespace engine;

namespace {

// The frame's own coordinates run from its bottom left corner, so kMiddle is 308 and the top edge
// lies at 867.
constexpr Size kFrameSize{616, 867};
// Where the frame's centre goes on the screen.
constexpr Vec2 kFrameAt{360, 618};
constexpr float kMiddle = kFrameSize.width / 2;
constexpr float kButtonY = 78;
/// Leaves room for the buttons under the card.
constexpr float kCardScale = 0.83F;

// These tags let code that holds the dialog find the gauge, its bar and its label. The bar and
// label are children of the gauge, not of the frame.
constexpr int kProgressTag = 101;
constexpr int kProgressBarTag = 102;
constexpr int kProgressLabelTag = 103;
constexpr std::string_view kProgressPicture = "ui_zombieset_scene/inventory/item_slot_count_temp.png";

/// A space for the pieces of a part card, hanging from the frame's top edge.
Node& addCard(Node& box, float scale, int z) {
    // Subtracting the scaled kTop puts that point of the card on the middle of the top edge,
    // whatever the scale.
    return addGroup(box, {.at = Vec2{kMiddle, kFrameSize.height} - PartCard::kTop * scale, .z = z, .scale = scale});
}

// The shared base of both dialogs. The header gets a card group of its own at full scale and above
// the content, so shrinking the part's card does not shrink it.
Ref<Node> makeFrame(bool newPart, bool chain) {
    auto box = Node::create();
    box->setContentSize(kFrameSize);
    box->setAnchor(anchor::kCenter);
    box->setPosition(kFrameAt);
    const Vec2 centre{kMiddle, kFrameSize.height / 2};
    // The dim is a child of the frame but has to cover the screen, so the frame's offset from the
    // screen's centre is taken back out.
    addFadingDim(*box, {.at = centre + kScreenCenter - kFrameAt, .z = -1});
    // Half the frame's size drawn at scale 2 fills it exactly: 308 by 433.5 becomes 616 by 867.
    addNineSlice(*box, DialogParts::kFrame, DialogParts::kFrameMiddle, {kFrameSize.width / 2, kFrameSize.height / 2},
                 {.at = centre, .scale = 2});
    PartCard::addHeader(addCard(*box, 1, 2), newPart, chain);
    return box;
}

/// A base value, and how it compares with that of the part being worn.
PartCard::Stat statOf(const AvatarParts& part, float (AvatarParts::*value)() const) {
    // Without an avatar or a worn part of this type there is nothing to compare, and the change
    // shows as "-".
    const Avatar* avatar = UserInfo::getInstance().getAvatar();
    const AvatarParts* worn = avatar != nullptr ? avatar->getEquipAvatarParts(part.getType()) : nullptr;
    // Fractions are cut off, and the worn value is subtracted from the cut one. A new 12.7 against
    // a worn 9.5 shows "+12%" and 12 - 9.5 = 2.5, cut to 2. Differences below one also show as
    // "-".
    const int whole = static_cast<int>((part.*value)());
    const int change = worn != nullptr ? static_cast<int>(static_cast<float>(whole) - (worn->*value)()) : 0;
    return {.value = fmt::format("{}{}%", whole > 0 ? "+" : "", whole),
            .change = change == 0 ? "-" : fmt::format("({}{}%)", change > 0 ? "↑" : "↓", change),
            .worse = change < 0};
}

/// The copies that the player had before these arrived.
void addProgress(Node& box, const AvatarParts& part, int amount) {
    // Expects the part's count to include the new copies already: 5 owned after gaining 2 shows 3.
    const int had = part.getCount() - amount;
    const int needed = part.getNextLevelUpCount();
    auto& track =
        addSprite(box, kProgressPicture, {.at = {kMiddle, 330}, .z = 3, .tag = kProgressTag, .color = {70, 58, 100}});
    const Vec2 centre{track.width() / 2, track.height() / 2};
    // The colour goes by the present count, not the earlier one: with 5 copies needed, going from
    // 3 to 5 draws a green bar at three fifths.
    const Color tint = part.getCount() < needed ? Color{255, 100, 100} : Color{100, 255, 100};
    addBar(track, kProgressPicture, {.at = centre, .tag = kProgressBarTag, .color = tint})
        .setPercentage(percentOf(had, needed));
    addLabel(track, fmt::format("{} / {}", had, needed),
             {.at = centre, .tag = kProgressLabelTag, .size = 23, .color = palette::kBadgeYellow});
}

// The tag decides the caption too, so the text and what the callback reads from the tag cannot
// disagree.
void addDialogButton(Menu& menu, float x, int tag, const AvatarParts::ButtonCallback& callback) {
    const std::string caption = tag == AvatarParts::kEquipButtonTag ? LocalizedString("TEXT_EQUIP", "Equip")
                                                                    : LocalizedString("TEXT_COMMON_CONFIRM", "Confirm");
    addButton(menu, DialogParts::kOkButton, callback,
              {.at = {x, kButtonY}, .tag = tag, .pressedScale = 1.1F, .caption = caption});
}

// Gold is also the answer for a value outside the enum.
std::pair<std::string_view, std::string_view> wordAndPictureOf(AvatarParts::Currency kind) {
    switch (kind) {
        case AvatarParts::Currency::Cash: return {"CASH", "common_dialog/get_item/get_item_cross.png"};
        case AvatarParts::Currency::Heart: return {"HEART", "common_dialog/get_item/get_item_heart.png"};
        default: return {"Gold", "common_dialog/get_item/get_item_gold.png"};
    }
}

}  // namespace

// The stats compare base damage and health, without the gain from levels. The layers go up from
// the scaled card at 1, over the header at 2, to the buttons and the gauge at 3.
Ref<Node> AvatarParts::makeItemBox(const AvatarParts& part, int amount, const ButtonCallback& callback,
                                   bool chainTitle) {
    auto box = makeFrame(true, chainTitle);
    Node& card = addCard(*box, kCardScale, 1);
    PartCard::addShowcase(card, part);
    PartCard::addDetails(card, part, statOf(part, &AvatarParts::getDamage), statOf(part, &AvatarParts::getHealth));

    auto& menu = addMenu(*box, {.z = 3});
    // The two buttons sit evenly about the middle, at 184 and 432.
    addDialogButton(menu, kMiddle - 124, kConfirmButtonTag, callback);
    addDialogButton(menu, kMiddle + 124, kEquipButtonTag, callback);
    addProgress(*box, part, amount);
    return box;
}

// Money cannot be equipped, so there is one Confirm button in the middle and no stats or gauge.
// The card keeps full scale.
Ref<Node> AvatarParts::makeItemBox(Currency kind, int amount, const ButtonCallback& callback, bool chainTitle) {
    const auto [word, picture] = wordAndPictureOf(kind);
    auto box = makeFrame(false, chainTitle);
    // 50 of Cash reads "CASH 50".
    PartCard::addSum(addCard(*box, 1, 0), fmt::format("{} {}", word, amount), picture);
    addDialogButton(addMenu(*box), kMiddle, kConfirmButtonTag, callback);
    return box;
}
