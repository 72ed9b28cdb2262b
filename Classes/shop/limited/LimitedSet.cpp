/*
 * Answers what the player has of one limited set. Each part is looked up in UserInfo by an item
 * number made from its type and the group, and nothing is stored here, so a count always follows
 * the inventory. The skin number picks the texts and is noted on the head part.
 */
#include "shop/limited/LimitedSet.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"
#include "widgets/layout/TouchStatus.h"
#include "widgets/reward/WearItem.h"

using namespace engine;

AvatarParts* LimitedSet::part(AvatarPartType type) const {
    return UserInfo::getInstance().findPart(itemSeqOf(type, group));
}

bool LimitedSet::isCollected(AvatarPartType type) const {
    const AvatarParts* piece = part(type);
    // A part can be known to the inventory without being owned, so finding it is not enough.
    return piece != nullptr && piece->getIsGet();
}

int LimitedSet::isGetCount() const {
    return static_cast<int>(std::ranges::count_if(kWornPartTypes, [this](auto type) { return isCollected(type); }));
}

bool LimitedSet::isGetComplete() const {
    return isGetCount() == std::ssize(kWornPartTypes);
}

std::string LimitedSet::name() const {
    return LocalizedString(fmt::format("TEXT_LIMIT_SKIN_NAME_{}", skin), "name");
}

std::string LimitedSet::description() const {
    return LocalizedString(fmt::format("TEXT_LIMIT_SKIN_CHARACTER_DESCRIPTION_{}", skin), "description");
}

std::string LimitedSet::progressText() const {
    return fmt::format("{} {}/{}", name(), isGetCount(), kWornPartTypes.size());
}

// Goes by item numbers and does not ask isCollected(), so a set can be previewed before it is
// complete.
Ref<Avatar> LimitedSet::createPreview() const {
    const auto nameOf = [this](AvatarPartType type) {
        return UserInfo::getInstance().parseNameToItemSeq(itemSeqOf(type, group));
    };
    auto avatar = Avatar::create(nameOf(AvatarPartType::Head), nameOf(AvatarPartType::Body),
                                 nameOf(AvatarPartType::Leg), nameOf(AvatarPartType::Weapon));
    if (AvatarParts* head = avatar->getHead()) head->setSkinSeq(skin);
    return avatar;
}

void LimitedSet::grantSkin() const {
    AvatarParts* head = part(AvatarPartType::Head);
    if (head == nullptr) return;
    std::vector<int> skins = head->getSkinList();
    // Granting twice leaves one entry: with skin 5, the list {3} becomes {3, 5} and then stays so.
    // Without a head part nothing is noted.
    if (std::ranges::find(skins, skin) == skins.end()) skins.push_back(skin);
    head->setSkinList(std::move(skins));
}

void LimitedSet::wear(const ApiReply& reply) {
    applyWearReply(reply);
    TouchStatusNotification::post(TouchStatusNotification::kMain, TouchStatus::RedrawFighter);
}

std::string limitedPicture(std::string_view name, std::string_view extension) {
    return fmt::format("ui_limited_character_package_popup/limit_{}.{}", name, extension);
}

// For example, "box" and 2 give "ui_limited_character_package_popup/limit_box_2.png".
std::string limitedPicture(std::string_view name, int number) {
    return limitedPicture(fmt::format("{}_{}", name, number));
}
