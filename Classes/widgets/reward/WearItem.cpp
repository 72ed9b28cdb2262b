#include "widgets/reward/WearItem.h"

#include "core/json/Json.h"
#include "core/player/UserInfo.h"

void equipWearList(const Json& reply) {
    UserInfo& player = UserInfo::getInstance();
    if (player.getAvatar() == nullptr) return;
    for (const Json& worn : reply["wear_list"]) {
        AvatarParts* part = player.findPart(worn.getInt("item_seq"));
        if (part != nullptr) player.getAvatar()->equip(part->getType(), part);
    }
}
