/*
 * Sends requests that move goods and keeps the player's holdings in step whatever becomes of the
 * reply. The request is sent in the name of UserInfo, not of the screen, so the reply is still
 * handled after the screen has closed. If the screen is gone or the reply cannot be parsed,
 * recount() asks for the user's data, then for the shop list, and posts kRecounted at the end.
 */
#include "shop/common/Trade.h"

#include <algorithm>

#include "core/player/UserInfo.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "shop/limited/LimitedSet.h"
#include "widgets/layout/TouchStatus.h"
#include "widgets/reward/RewardBox.h"
#include "widgets/topbar/HeartRefill.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;

namespace Trade {

namespace {

bool holdsChest(const Node* node) {
    if (node == nullptr) return false;
    return dynamic_cast<const RewardBox*>(node) != nullptr ||
           std::ranges::any_of(node->children(), [](const Ref<Node>& child) { return holdsChest(child.get()); });
}

/// A window that has closed lives to the end of the frame, but can show nothing.
bool isThere(const Tracked* owner) {
    // A node counts as there while it has a parent. An owner that is no node only has to exist,
    // and a null one fails both tests.
    const auto* window = dynamic_cast<const Node*>(owner);
    return window != nullptr ? window->parent() != nullptr : owner != nullptr;
}

void takeHoldings(const Json& reply) {
    UserInfo& player = UserInfo::getInstance();
    UserGameInfo& record = player.getUserGameInfo();
    const Json info = reply["user_info"];
    player.updateReward(info);
    readHearts(info);
    info.read("charge_total", record.charge_total);
    info.read("wing_seq", record.wing_seq);
    // wing_seq has to be read into the record first, since the avatar gets its wings from there.
    if (Avatar* avatar = player.getAvatar()) avatar->setWingSeq(record.wing_seq);
    for (const Json& part : reply["user_char_info"]) AvatarParts::updateAvatarParts(part);
    for (const Json& skin : reply["user_char_info2"])
        LimitedSet{setNumberOf(skin.getInt("item_seq")), skin.getInt("skin_seq")}.grantSkin();
}

void takeCatalogue(const ApiReply& reply) {
    UserInfo& player = UserInfo::getInstance();
    // Read before the catalogue is updated, as the update may close the offer. Only a change from
    // open to closed hides the button.
    const bool offerWasOpen = player.getIsBuyFirstCross();
    if (reply.ok()) player.updateShopCatalogue(reply.json());

    using TouchStatusNotification::kMain;
    if (offerWasOpen && !player.getIsBuyFirstCross())
        TouchStatusNotification::post(kMain, TouchStatus::HideFirstPurchaseButton);
    // These go out even if the shop list failed, because takeHoldings() may already have changed
    // the balances and parts.
    TouchStatusNotification::post(kMain, TouchStatus::RedrawFighter);
    NotificationCenter::get().post(TopbarLayer::kDataLoadNotification);
    NotificationCenter::get().post(kRecounted);
}

/// A failure here is silent: the next login brings the same figures.
void recount() {
    const UserInfo& player = UserInfo::getInstance();
    const RequestParams form = withLoginToken({{"app_version", player.getUserIDInfo().version}});
    RequestParams userForm = form;
    userForm["device_type"] = "A";
    ServerRequest::getInstance().doPost(
        &player, api::kUserSelectUser, userForm, [&player, form](const ApiReply& reply) {
            if (!reply.ok()) return;
            // A chest adds its rewards as it shows them, and the server has counted them already.
            if (!holdsChest(Director::get().runningScene())) takeHoldings(reply.json());
            ServerRequest::getInstance().doGet(&player, api::kShopGetShopList, form, takeCatalogue);
        });
}

}  // namespace

void post(const Tracked& owner, const Endpoint& endpoint, RequestParams params, ServerRequest::Callback answered) {
    // The weak reference lets the screen close while the request is under way.
    const auto read = [owner = Weak<const Tracked>(&owner), answered = std::move(answered)](const ApiReply& reply) {
        const bool heard = isThere(owner.get());
        // A good reply whose screen has closed does both: it starts a recount, and its own rewards
        // are applied below. An unreadable reply with the screen still there starts a recount and
        // is also passed on, so the screen can report it.
        if (!heard || !reply.parsed()) recount();
        if (heard) {
            answered(reply);
        } else if (reply.ok()) {
            UserInfo::getInstance().applyRewardReply(reply.json());
            NotificationCenter::get().post(TopbarLayer::kDataLoadNotification);
        }
    };
    ServerRequest::getInstance().doPost(&UserInfo::getInstance(), endpoint, withLoginToken(std::move(params)), read);
}

void post(IHttpRequestListener& reader, const Endpoint& endpoint, RequestParams params) {
    // The reader is also the owner, so this reference is used only after isThere() has found it.
    post(reader, endpoint, std::move(params), [&reader](const ApiReply& reply) { reader.httpRequestListener(reply); });
}

}  // namespace Trade
