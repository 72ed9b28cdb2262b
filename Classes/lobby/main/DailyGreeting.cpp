/*
 * Leads the player through the lobby's greeting. start asks for the attendance check if it is due,
 * and otherwise shows the notices if the app has just been launched. The attendance board reports
 * back through the delegate methods: a reward opens a dialog, leaving that dialog brings up the
 * board's confirm button, and closing the board leads to a package offer or the notices. A tap on
 * a poster goes through follow.
 */
#include "lobby/main/DailyGreeting.h"

#include "core/app/AppManager.h"
#include "core/player/UserInfo.h"
#include "lobby/MainScene.h"
#include "lobby/mission/MissionViewLayer.h"
#include "lobby/notice/Notice.h"

using namespace engine;

namespace {

constexpr int kWindowZ = 100;

/// Where a tap on a poster leads.
enum class NoticeEvent {
    GoldShop = 1,
    CrossShop = 2,
    HeartShop = 3,
    PackageShop = 4,
    CharacterShop = 5,
    EventMissions = 6,
    LimitedPackage = 7,
    Versus = 8,
    // Takes its number from Notice. It must differ from those above, or the switch in follow would
    // have two equal cases and not compile.
    FirstPurchase = Notice::kFirstPurchaseEvent,
};

/// Whether the event leads anywhere.
bool follow(NoticeEvent event, MainScene& lobby) {
    switch (event) {
        case NoticeEvent::GoldShop: lobby.openShop(ShopTab::Gold); break;
        case NoticeEvent::CrossShop:
        case NoticeEvent::FirstPurchase: lobby.openShop(ShopTab::Cross); break;
        case NoticeEvent::HeartShop: lobby.openShop(ShopTab::Heart); break;
        case NoticeEvent::PackageShop: lobby.openShop(ShopTab::Package); break;
        case NoticeEvent::CharacterShop: lobby.switchTo(SCENE_SHOP); break;
        case NoticeEvent::EventMissions: lobby.openMissionLayer(MissionViewLayer::kEventTab); break;
        case NoticeEvent::LimitedPackage: lobby.openLimitedPackage(); break;
        case NoticeEvent::Versus: lobby.switchTo(SCENE_BATTLE_WAITING_ROOM); break;
        // Reached by numbers that have no entry above, since the event arrives as a plain int; the
        // popup then stays open.
        default: return false;
    }
    return true;
}

}  // namespace

void DailyGreeting::start() {
    const bool due = Attendance::isDue();
    // Input is off while the check is pending, so the player cannot wander off before the board
    // appears.
    lobby_.mainTouchEnable(!due);
    if (due) {
        lobby_.scheduleOnce("requestAttendanceCheck", 0.01F, [this] { exchange_.requestAttendanceCheck(); });
    } else {
        checkUsetInfo();
    }
}

void DailyGreeting::checkUsetInfo() {
    AppManager& app = AppManager::getInstance();
    if (!app.isAppLaunch()) return;
    // Cleared before the popup opens, so coming back to the lobby does not show the notices again.
    app.setAppLaunch(false);
    openNoticePopup(SystemData::getInstance().getNotices());
}

void DailyGreeting::showAttendance(const Attendance& today) {
    lobby_.addChild(makeRef<CheckAttendanceLayer>(today), kWindowZ, LAYER_ATTENDANCE)->setCheckAttendanceDelegate(this);
}

void DailyGreeting::onEndEvent(GetItemKind rewardType, int amount) {
    lobby_.addChild(CommonDialog::createSimpleGetItemDialog(rewardType, amount, this, true), kWindowZ);
}

void DailyGreeting::onClickBackButton(int) {
    if (auto* board = lobby_.childByTag<CheckAttendanceLayer>(LAYER_ATTENDANCE)) board->showConfirmButton();
}

void DailyGreeting::onCloseCheckAttendance(int) {
    // The board has taken the place of the launch notices, so a later start must not show them
    // again, even if an offer replaces them now.
    AppManager::getInstance().setAppLaunch(false);
    const PackageOffer offer = UserInfo::getInstance().getShowPackageType();
    if (offer != PackageOffer::None) {
        lobby_.popupGuildPackage(offer);
    } else {
        openNoticePopup(SystemData::getInstance().getNotices());
    }
}

void DailyGreeting::openNoticePopup(const SystemData::Notices& notices) {
    const auto popup = makeRef<NoticePopup>();
    popup->setIndex(MainScene::kNoticePopup);
    popup->setDelegate(&lobby_);
    popup->setNoticePopupDelegate(this);
    popup->popupShow(notices);
    noticePopup_ = popup;
}

void DailyGreeting::onClickNoticePopupBackButton(int eventType) {
    if (follow(static_cast<NoticeEvent>(eventType), lobby_) && noticePopup_) noticePopup_->dismiss();
}
