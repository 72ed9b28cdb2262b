/*
 * Builds the popup for something just obtained, either a part or a sum of currency, on the same
 * stretched frame. The part form compares the part with the worn one, lays out the PartCard
 * pieces, then adds a gauge that a timer fills copy by copy. The sum form has neither comparison
 * nor gauge and leaves parts_ empty. Both set size and position first, since later placements use
 * them, and both end with the confirm button.
 */
#include "widgets/reward/ItemGetPopup.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/player/UserInfo.h"
#include "engine/render/TextureCache.h"
#include "widgets/dialog/DialogParts.h"
#include "widgets/layout/Layout.h"
#include "widgets/reward/PartCard.h"
#include "widgets/reward/RewardBox.h"

using namespace engine;

namespace {

/// Where the origin of the card's own layout lies in the popup.
constexpr Vec2 kCardOrigin{-44, -180};
constexpr int kDimTag = 9;
constexpr int kShownPerPoint = 10;
constexpr std::string_view kGaugeTimer = "scheduleItemGetProgress";
constexpr float kCopiesPerStep = 0.3F;

/// The value shown is the total, while the comparison is of the base values.
PartCard::Stat statOf(float total, float base, float wornBase) {
    // The fraction is dropped before the multiplication, so a total of 12.7 is shown as 120, not
    // 127.
    const int value = static_cast<int>(total) * kShownPerPoint;
    // Truncates towards zero, so small differences vanish: 15.6 against 12.4 gives 15 - 12.4 =
    // 2.6, then 2, then 20. A part compared with itself, say 12.4, gives -0.4 and so 0, which is
    // shown as "-".
    const int change = static_cast<int>(std::trunc(base) - wornBase) * kShownPerPoint;
    return {.value = base > 0 ? fmt::format("+{}", value) : std::to_string(value),
            .change = change != 0 ? fmt::format("({:+})", change) : "-",
            .worse = change < 0};
}

/// With nothing worn in its place, a part is compared with itself.
const AvatarParts& wornInPlaceOf(const AvatarParts& part) {
    // There may be no avatar, or nothing worn of this type; both lead back to `part`. The result
    // is a reference, so it must not outlive the worn part or the argument.
    const Avatar* avatar = UserInfo::getInstance().getAvatar();
    const AvatarParts* worn = avatar != nullptr ? avatar->getEquipAvatarParts(part.getType()) : nullptr;
    return worn != nullptr ? *worn : part;
}

std::string_view currencyWord(RewardInfoKind kind) {
    if (kind == RewardInfoKind::Cash) return "CASH";
    return kind == RewardInfoKind::Heart ? "HEART" : "Gold";
}

}  // namespace

// `parts` must not be null, as it is dereferenced at once.
ItemGetPopup::ItemGetPopup(const Ref<AvatarParts>& parts, bool owned, int addCount, OnClick onConfirm, bool titleChain,
                           bool dim)
    : NineSlice(TextureCache::get().load(DialogParts::kFrame), DialogParts::kFrameMiddle), parts_(parts) {
    setContentSize({616, 957});
    setPosition({360, 695});

    const AvatarParts& worn = wornInPlaceOf(*parts);
    if (dim) addFadingDim(*this, {.at = kScreenCenter, .z = -1, .tag = kDimTag});
    PartCard::addHeader(*this, !owned, titleChain);
    PartCard::addShowcase(*this, *parts);
    PartCard::addDetails(*this, *parts, statOf(parts->getTotalDamage(), parts->getDamage(), worn.getDamage()),
                         statOf(parts->getTotalHealth(), parts->getHealth(), worn.getHealth()));
    // Moves everything added so far, the dim included, from the card's space into the popup's. The
    // gauge and the confirm button are placed in the popup's own space and therefore have to be
    // added after this loop.
    for (const Ref<Node>& piece : children()) piece->setPosition(piece->position() + kCardOrigin);

    addCountGauge(addCount);
    addConfirmButton(std::move(onConfirm));
}

ItemGetPopup::ItemGetPopup(RewardInfoKind kind, int amount, OnClick onConfirm, bool titleChain, bool dim)
    : NineSlice(TextureCache::get().load(DialogParts::kFrame), DialogParts::kFrameMiddle) {
    setContentSize({616, 867});
    setPosition({360, 740});

    // Brings PartCard::kTop onto the middle of the top edge: (308, 867) - (360, 1141) = (-52,
    // -274). The pieces go into a group at that point and need no shifting.
    const Vec2 cardOrigin = Vec2{width() / 2, height()} - PartCard::kTop;
    // Subtracting the popup's origin turns a point on the screen into one in the popup, so size
    // and position must already be set.
    if (dim) addFadingDim(*this, {.at = kScreenCenter - boundingBox().origin(), .z = -1, .tag = kDimTag});
    Node& card = addGroup(*this, {.at = cardOrigin});
    PartCard::addHeader(card, false, titleChain);
    PartCard::addSum(card, fmt::format("{} {}", currencyWord(kind), amount), RewardBox::getRewardIconPath(kind));
    addConfirmButton(std::move(onConfirm));
}

void ItemGetPopup::addConfirmButton(OnClick onConfirm) {
    addButton(*this, DialogParts::kOkButton, std::move(onConfirm),
              {.at = {width() / 2, -80},
               .z = 10,
               .tag = kConfirmTag,
               .pressedScale = 1.2F,
               .caption = LocalizedString("TEXT_COMMON_CONFIRM", "Confirm"),
               .captionSize = 24});
}

void ItemGetPopup::addCountGauge(int addCount) {
    // The part's count already includes the new copies: with a count of 12 and 5 added, the gauge
    // runs from 7 to 12.
    const int before = parts_->getCount() - addCount;
    progressValue_ = static_cast<float>(before);
    progressTarget_ = static_cast<float>(parts_->getCount());
    addLabel(*this, fmt::format("x{}", addCount), {.at = {width() / 2, 425}, .z = 5, .size = 52, .box = {200, 200}});

    Node& gauge = *addChild(AvatarParts::createUIPartsCount(0, *parts_, before), 5);
    gauge.setPosition({width() / 2 - 75, 344});
    gauge.setScale(1.7F);
    runAfter(0.4F, [this] { schedule(kGaugeTimer, 0.01F, [this] { scheduleItemGetProgress(); }); });
}

void ItemGetPopup::scheduleItemGetProgress() {
    // The cap makes the last step land exactly on the target, so the test below is sure to stop
    // the timer. From 7 the steps are 7.3, 7.6, 7.9 and 8.2, and the cast shows 7 until a whole
    // copy is reached. With nothing added, the first step ends it.
    progressValue_ = std::min(progressValue_ + kCopiesPerStep, progressTarget_);
    AvatarParts::setUIPartsCount(0, *this, true, parts_->getType(), static_cast<int>(progressValue_),
                                 parts_->getNextLevelUpCount(), parts_->getItemSeq(), 0);
    if (progressValue_ >= progressTarget_) unschedule(kGaugeTimer);
}
