#include "core/app/ForcedUpdate.h"

#include "core/json/Json.h"
#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"

void ForcedUpdate::read(const Json& reply) {
    constexpr int kForcedUpdateIndex = 2;
    const Json update = reply["update_yn"];
    if (update.getString("update_yn") != "Y") return;
    if (update.getString("app_version") == UserInfo::getInstance().getUserIDInfo().version) return;
    CustomPopup::showNotice(
        LocalizedString("TEXT_INTRO_UPDATE_NECESSARY", "Update available. Please update before continuing further."),
        this, kForcedUpdateIndex);
}
