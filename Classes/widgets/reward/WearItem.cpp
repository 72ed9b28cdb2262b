/*
 * Builds the requests that dress the player's fighter and applies the answers to the local avatar.
 * requestEquip puts an owned part on at once and then tells the server; the reply's list is
 * equipped over that, so the server has the last word.
 */
#include "widgets/reward/WearItem.h"

#include "core/json/Json.h"
#include "core/player/UserInfo.h"

RequestParams wearPartParams(const AvatarParts& part) {
    return {{"item_seq", std::to_string(part.getItemSeq())},
            {"item_part", std::to_string(static_cast<int>(part.getType()))}};
}

RequestParams wearSetParams(int setNumber, int skin) {
    RequestParams params{{"item_group", std::to_string(setNumber)}};
    if (skin != 0) params["skin_seq"] = std::to_string(skin);
    return params;
}

void takeOffSkin(const Avatar& avatar) {
    if (AvatarParts* head = avatar.getHead()) head->setSkinSeq(0);
}

bool requestEquip(IHttpRequestListener& reader, AvatarParts& part) {
    Avatar& avatar = *UserInfo::getInstance().getAvatar();
    const AvatarParts* worn = avatar.getEquipAvatarParts(part.getType());
    if (worn != nullptr && worn->getItemSeq() == part.getItemSeq()) return false;
    // A part not yet obtained is still requested, but it goes on the fighter only through a
    // reply's list.
    if (part.getIsGet()) {
        takeOffSkin(avatar);
        avatar.equip(part.getType(), &part);
    }
    ServerRequest::getInstance().request(&reader, api::kUserWearItem, wearPartParams(part));
    return true;
}

void equipWearList(const Json& reply) {
    UserInfo& player = UserInfo::getInstance();
    if (player.getAvatar() == nullptr) return;
    for (const Json& worn : reply["wear_list"]) {
        // An item that is not found is skipped, and the rest of the list still goes on.
        AvatarParts* part = player.findPart(worn.getInt("item_seq"));
        if (part != nullptr) player.getAvatar()->equip(part->getType(), part);
    }
}

void applyWearReply(const ApiReply& reply) {
    UserInfo& player = UserInfo::getInstance();
    if (!reply.ok()) return player.recordEquipFailure();
    equipWearList(reply.json());
    // Read after the list is equipped, since that may change the head, and the skin is stored on
    // the head.
    AvatarParts* head = player.getAvatar() != nullptr ? player.getAvatar()->getHead() : nullptr;
    if (const int skin = reply.json().getInt("wear_skin"); skin != 0 && head != nullptr) head->setSkinSeq(skin);
}
