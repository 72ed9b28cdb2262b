/*
 * Hands over a part or a chest and tracks the popup that shows it. givePart adds the copies and
 * opens a popup whose buttons come back through menuCallbackItemPopup; openChest shows a box and
 * waits for its end. Both are tracked by weak references, emptied before the callbacks run.
 */
#include "shop/common/Delivery.h"

#include <utility>

#include "core/player/UserInfo.h"
#include "widgets/layout/Layout.h"
#include "widgets/reward/ItemGetPopup.h"
#include "widgets/reward/PartCopies.h"
#include "widgets/reward/WearItem.h"

using namespace engine;

namespace {

constexpr int kCloseTag = 3;
constexpr int kEquipTag = 102;
constexpr int kPlainZ = 100;
constexpr int kFestiveZ = 500;
/// The popup's spring, and a pause.
constexpr float kFanfareDelay = 1.6F;

}  // namespace

bool Delivery::givePart(const Json& item, Entrance entrance) {
    AvatarParts* part = item ? UserInfo::getInstance().findPart(item.getInt("item_seq")) : nullptr;
    if (part == nullptr) return false;

    const int copies = item.getInt("add_count");
    const bool owned = addCopies(*part, copies);

    // Kept for equipItem, which runs later from a button.
    givenPart_ = part;
    const bool festive = entrance == Entrance::Festive;
    const auto popup = makeRef<ItemGetPopup>(
        part, owned, copies, [this](const MenuItem& button) { menuCallbackItemPopup(button.tag()); }, false, festive);
    itemPopup_ = screen_.addChild(popup, festive ? kFestiveZ : kPlainZ);
    if (festive) {
        motion::springIn(*popup);
        popup->runAfter(kFanfareDelay, [] { sound::play(sound::kItemPop); });
    }
    return true;
}

void Delivery::menuCallbackItemPopup(int buttonTag) {
    if (buttonTag == kCloseTag || buttonTag == ItemGetPopup::kConfirmTag) closeItemPopup();
    if (buttonTag == AvatarParts::kEquipButtonTag || buttonTag == kEquipTag) equipItem();
}

void Delivery::equipItem() {
    // The screen must also be a listener for replies; on one that is not, the button does nothing.
    auto* reader = dynamic_cast<IHttpRequestListener*>(&screen_);
    if (!itemPopup_ || !givenPart_ || reader == nullptr) return;
    if (!requestEquip(*reader, *givenPart_)) closeItemPopup();
}

void Delivery::closeItemPopup() {
    if (!itemPopup_) return;
    givenPart_ = nullptr;
    std::exchange(itemPopup_, {})->removeFromParent();
    if (callbacks_.partClosed) callbacks_.partClosed();
}

const RewardBox* Delivery::openChest(const Json& box) {
    if (!box) return nullptr;
    const auto chest = makeRef<RewardBox>(box);
    chest->setTag(kChestTag);
    chest->openRewardBoxPopup(screen_);
    chest->setOnRewardBoxOpenCompleteListener(this);
    chest_ = chest;
    // Only for immediate use: this class holds the box weakly and does not keep it alive.
    return chest.get();
}

void Delivery::onRewardBoxOpenComplete() {
    // The strong Ref keeps the box alive past its removal, for the callback. A second completion
    // finds the reference empty and stops.
    const Ref<RewardBox> chest = std::exchange(chest_, {}).get();
    if (!chest) return;
    chest->removeFromParent();
    // Called untested, unlike partClosed, so a screen that opens chests must supply it.
    callbacks_.chestClosed(*chest);
}
