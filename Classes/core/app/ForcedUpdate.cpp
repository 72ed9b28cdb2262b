/*
 * Turns the reply of a version check into a blocking notice. read() returns early unless an update
 * is demanded and its version differs from the player's; otherwise a popup opens with this object
 * as its delegate, whose button handlers are empty.
 */
#include "core/app/ForcedUpdate.h"

#include "core/json/Json.h"
#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"

void ForcedUpdate::read(const Json& reply) {
    constexpr int kForcedUpdateIndex = 2;
    const Json update = reply["update_yn"];
    if (update.getString("update_yn") != "Y") return;
    // Any difference counts, so a demanded version lower than the running one brings up the notice
    // too.
    if (update.getString("app_version") == UserInfo::getInstance().getUserIDInfo().version) return;
    createCustomPopup(
        CustomPopupKind::Confirm, kForcedUpdateIndex, LocalizedString("TEXT_NOTICE", "Notification"),
        LocalizedString("TEXT_INTRO_UPDATE_NECESSARY", "Update available. Please update before continuing further."));
}

void ForcedUpdate::createCustomPopup(CustomPopupKind kind, int index, std::string_view title, std::string_view message,
                                     std::string_view positive, std::string_view negative) {
    CustomPopup::showBox({kind, index, title, message, positive, negative}, this);
}
