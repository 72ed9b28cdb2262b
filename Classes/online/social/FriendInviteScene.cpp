/*
 * Fills the invite card with its button, a drawn count and five check marks, all at fixed places.
 * A press reaches Facebook only for a player who is logged in there; otherwise a message box
 * explains why nothing was sent.
 */
#include "online/social/FriendInviteScene.h"

#include "core/java/JavaBridge.h"
#include "core/player/UserInfo.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/MessageBox.h"
#include "widgets/layout/Layout.h"

using namespace engine;

FriendInviteScene::FriendInviteScene() : InviteCard(false) {
    setBackKeyEnabled(true);
    setButton(addLocalizedSprite(*this, "main_invitebtn_friend.png", "ui_main_scene",
                                 {.at = kButtonAt, .z = 1, .tag = kButtonTag}));
    // The number is left out when the label cannot be created.
    if (const auto count = DigitLabel::create("11", "ui_share_img/white_number.png", {38, 47})) {
        addNode(*this, count, {.at = {460, 905}, .anchor = anchor::kRight, .z = 2, .scale = 0.6F});
    }
    addNineSlice(*this, "ui_main_scene/main_invite_bar.png", {}, {20, 22},
                 {.at = {192, 870}, .anchor = anchor::kLeft, .z = 2});
    // Heights of the marks from the top down: four steps 70 apart, then a wider one of 95.
    for (const float y : {820.0F, 750.0F, 680.0F, 610.0F, 515.0F}) {
        addSprite(*this, "ui_main_scene/main_invite_check.png", {.at = {282, y}, .z = 3});
    }
}

void FriendInviteScene::invite() {
    if (UserInfo::getInstance().getUserIDInfo().is_facebock_login) {
        JavaBridge::msgFunc(JavaCommandCode::FacebookInvite, "Facebook App Request");
    } else {
        MessageBox::get().show("초대", "친구 초대는 Facebook Login을 해야 사용가능합니다.");
    }
}

void FriendInviteScene::onExit() {
    InviteCard::onExit();
    TouchDispatcher::get().removeAllHandlers();
}
