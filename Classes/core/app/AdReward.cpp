/*
 * Remembers which kind of advert was asked for, because the later success call does not say, and
 * turns it into the charge that the server is asked for. The server's reply then updates the
 * player's totals.
 */
#include "core/app/AdReward.h"

#include "core/java/JavaBridge.h"
#include "core/net/ServerRequest.h"
#include "core/player/UserInfo.h"
#include "engine/base/NotificationCenter.h"
#include "widgets/topbar/TopbarLayer.h"

namespace {

constexpr int kGoldAd = 1;
constexpr const char* kGoldCharge = "204";
constexpr const char* kHeartCharge = "105";

}  // namespace

void AdReward::show(int kind) {
    adKind_ = kind;
    JavaBridge::msgFunc(JavaCommandCode::ShowAd, "AdsInitShow");
}

void AdReward::receiveAdsSuccess() const {
    // Any kind but kGoldAd claims the heart charge.
    ServerRequest::getInstance().gameAppDoPost(
        api::kMobileChargeResource, withLoginToken({{"charge_seq", adKind_ == kGoldAd ? kGoldCharge : kHeartCharge}}));
}

void AdReward::collect(const Json& reply) {
    UserGameInfo& record = UserInfo::getInstance().getUserGameInfo();
    reply.read("heart", record.heart);
    reply.read("gold", record.gold);
    // Posted after both totals are stored, so that listeners read the new ones.
    engine::NotificationCenter::get().post(TopbarLayer::kDataLoadNotification);
}
