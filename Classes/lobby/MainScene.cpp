/*
 * Runs the lobby: it builds the scenery, top bar, menu and fighter, and opens windows, popups and
 * other screens from there. A press goes through menuCallbackFinish, which locks the menu, and
 * after a short delay through menuItemAction, which carries it out. Whatever opens leaves the
 * controls locked until a touch status or a popup callback releases them, and the checks for open
 * layers go by child tags, so a layer needs its tag to count. Server replies and match messages
 * are directed to the lobby again when it regains control.
 */
#include "lobby/MainScene.h"

#include <algorithm>

#include "account/settings/SettingViewLayer.h"
#include "battle/fighter/MyCharacter.h"
#include "core/app/GameAnalytics.h"
#include "core/app/GameApp.h"
#include "core/java/JavaBridge.h"
#include "core/player/UserInfo.h"
#include "core/random/Random.h"
#include "core/resources/ResourcesManager.h"
#include "core/scene/IrisTransition.h"
#include "core/scene/SceneManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "lobby/mail/MailViewLayer.h"
#include "lobby/main/FreeChestButton.h"
#include "lobby/main/LobbyScenery.h"
#include "lobby/mission/MissionViewLayer.h"
#include "online/ConnectionNotice.h"
#include "online/LoadBalancingListener.h"
#include "online/MatchProfileMessage.h"
#include "online/contest/ContestNoticePopup.h"
#include "online/friends/FriendScene.h"
#include "shop/ShopItem.h"
#include "shop/popup/ShopDoors.h"
#include "shop/popup/ShopPopup.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kMenuTag = 5;
constexpr int kFighterTag = 208;

constexpr int kFighterZ = 5;
constexpr int kMenuZ = 10;
constexpr int kUnderTopbarZ = 28;
constexpr int kTopbarZ = 30;
constexpr int kWindowZ = 100;
constexpr int kOfferZ = 200;
constexpr int kPopupZ = 1000;

/// Lets the pressed button spring back before the screen changes.
constexpr float kPressSeconds = 0.06F;

// Buttons without an analytics name are not reported.
void reportClick(LobbyButton button) {
    const std::string_view name = LobbyMenu::analyticsName(button);
    if (!name.empty()) GameAnalytics::clickWhere(name, "MAIN");
}

}  // namespace

MainScene::MainScene() {
    UserInfo::getInstance().setIsZombieSet(false);
    setBackKeyEnabled(true);
    // Comes before the interface is built, and the observers below are added after it, because
    // their handlers use `topbar_` and `menu_`.
    takeReplies();
    basicUiSetting();

    TouchStatusNotification::observe(this, TouchStatusNotification::kMain,
                                     [this](TouchStatus status) { doMsgReceived(status); });
    NotificationCenter::get().addObserver(this, SettingViewLayer::kShowQuit, showQuit);
    NotificationCenter::get().addObserver(this, TopbarLayer::kDataLoadNotification, [this] { topbarDataLoad(); });
    NotificationCenter::get().addObserver(this, ShopCatalogue::kChargeToralChanged,
                                          [this] { menu_->showPackageMark(isVipReward()); });

    Random::seedFromClock();
    // The interval is drawn once, after the seeding, and then stays the same for the life of the
    // scene. The first sound comes after 5 seconds, and the repetition starts from there.
    scheduleOnce("firstGhostSound", 5, [this, interval = static_cast<float>(15 + Random::below(10))] {
        ghostSound();
        schedule("ghostSound", interval, ghostSound);
    });
    JavaBridge::msgFunc(JavaCommandCode::LobbyOpened);
}

MainScene::~MainScene() {
    ResourcesManager::removeResources(ResourcesManager::getMainResources());
}

Ref<MainScene> MainScene::create() {
    return makeRef<MainScene>();
}

Ref<Scene> MainScene::scene() {
    return Scene::holding(create());
}

void MainScene::basicUiSetting() {
    addLobbyScenery(*this);

    topbar_ = addChild(makeRef<TopbarLayer>(), kTopbarZ);
    topbar_->setObserverName(TouchStatusNotification::kMain);
    menu_ = addChild(makeRef<LobbyMenu>([this](LobbyButton button) { menuCallbackFinish(button); }), kMenuZ, kMenuTag);
    menu_->showPackageMark(isVipReward());

    fighter_ = MyCharacter(nullptr, UserInfo::getInstance()).getSampleSkeletonNode();
    // The lobby can run without a fighter, which is why updateAvatar tests the pointer again.
    if (!fighter_) return;
    fighter_->setContentSize({250, 400});
    addNode(*this, fighter_, {.at = {350, 990}, .anchor = anchor::kTopLeft, .z = kFighterZ, .tag = kFighterTag});
}

void MainScene::ghostSound() {
    sound::play("sound/ui/main_ghost.mp3");
}

void MainScene::showHoldings() {
    topbarDataLoad();
    menu_->showMissionMark(UserInfo::getInstance().getMissionRewardExist());
}

void MainScene::updateAvatar() {
    const UserInfo& player = UserInfo::getInstance();
    if (!fighter_ || player.getAvatar() == nullptr) return;
    Avatar::setAvatarParts(*fighter_, *player.getAvatar(), player.getUserGameInfo().wing_seq);
}

// Tells whether a reward is waiting to be collected: one not yet received whose threshold the
// total charge has reached. A total equal to the threshold counts.
bool MainScene::isVipReward() {
    const UserInfo& player = UserInfo::getInstance();
    return std::ranges::any_of(player.getVipRewardInfoList(), [&](const Ref<VipRewardInfo>& row) {
        return !row->received && row->threshold <= player.getUserGameInfo().charge_total;
    });
}

// Makes the lobby the receiver of server replies. It is repeated on entering and after layers
// close, since another screen may have put itself in this place meanwhile.
void MainScene::takeReplies() {
    ServerRequest::getInstance().setHttpRequestCompleted(this);
}

// Entering

void MainScene::onEnter() {
    const UserInfo& player = UserInfo::getInstance();
    // The scene can be entered again with the friends window still open. The top bar's observer
    // name and the match listener are then left as they are.
    const bool friendsOpen = childByTag(LAYER_FRIEND) != nullptr;

    takeReplies();
    if (!friendsOpen) topbar_->setObserverName(TouchStatusNotification::kMain);
    // Entering again must not unlock the menu beneath a layer that is still open.
    menu_->setEnabled(!isCovered());
    Layer::onEnter();

    IrisTransition::removeClosed(*this);
    updateAvatar();
    showHoldings();
    topbar_->checkHeart();
    menu_->unlockVersus();

    // A tutorial that starts takes the place of the entry requests, the greeting and the jump to
    // the missions.
    if (!tutorials_.startIfDue()) runEntryChecks();

    if (!friendsOpen) {
        LoadBalancingListener::getInstance().setRevMsgListener(this);
        LoadBalancingListener::scheduleService(*this);
    }
    if (player.getIsBuyFirstCross()) menu_->playAnimationPackageShop();
    SceneManager::drawAnimaionSceneOpen(this);
}

void MainScene::runEntryChecks() {
    LobbyExchange::requestUpdateInfo();
    LobbyExchange::requestPostInfo();
    GameApp::requestCheckFriendFight();

    SceneManager& scenes = SceneManager::getInstance();
    if (scenes.getMoveTag() == kMoveToMissions) {
        // Cleared first, so that the next entry does not open the missions again.
        scenes.setMoveTag(0);
        openMissionLayer(0);
    } else {
        greeting_.start();
    }
}

// Who may be touched

bool MainScene::isWindowOpen() const {
    return std::ranges::any_of(std::array{LAYER_MISSION, LAYER_MAIL, LAYER_SETTING, LAYER_FRIEND, LAYER_ATTENDANCE},
                               [this](int tag) { return childByTag(tag) != nullptr; });
}

// The shop may hang on the scene itself or on the top bar, so both places are searched.
Node* MainScene::shop() const {
    Node* own = childByTag(LAYER_SHOP);
    return own != nullptr ? own : topbar_->childByTag(LAYER_SHOP);
}

// Also counts the player profile, which isWindowOpen and mainTouchEnable leave out.
bool MainScene::isCovered() const {
    return isWindowOpen() || shop() != nullptr || childByTag(LAYER_PLAYER_PROFILE) != nullptr;
}

void MainScene::setControlsEnabled(bool on) {
    menu_->setEnabled(on);
    topbar_->setTopbarTouchEnable(on);
}

// A request to unlock is honoured only while no window or shop is open, and otherwise locks. A
// request to lock takes effect in any case.
void MainScene::mainTouchEnable(bool on) {
    setControlsEnabled(on && !isWindowOpen() && shop() == nullptr);
}

void MainScene::doMsgReceived(TouchStatus status) {
    switch (status) {
        case TouchStatus::Uncovered:
            // One layer closing is not enough: while another still covers the lobby, the controls
            // stay locked and the replies are not taken over.
            if (isCovered()) return;
            takeReplies();
            setControlsEnabled(true);
            return showHoldings();
        case TouchStatus::RedrawFighter: return updateAvatar();
        case TouchStatus::HideMailMark: return menu_->showMailMark(false);
        case TouchStatus::HideFirstPurchaseButton: return menu_->hideFirstPurchase();
        // Any other status means that something now lies over the lobby.
        default: return setControlsEnabled(false);
    }
}

// Buttons

void MainScene::menuCallbackFinish(LobbyButton button) {
    // A press is dropped while a window, the top bar's shop or a popup is up. `popupOpen_` covers
    // the profile, which has no layer to find until its reply arrives.
    if (isWindowOpen() || topbar_->childByTag(LAYER_SHOP) != nullptr || popupOpen_) return;

    // Locked during the delay, so that a second press cannot replace or double the first. From
    // here on each path has to see to it that the menu is released again.
    menu_->setEnabled(false);
    if (LobbyMenu::clicks(button)) sound::play(sound::kAccept);
    scheduleOnce("menuItemAction", kPressSeconds, [this, button] { menuItemAction(button); });
}

void MainScene::menuItemAction(LobbyButton button) {
    reportClick(button);
    // The tutorials hear of the press before it is carried out, while the lobby is still the
    // current screen.
    tutorials_.buttonPressed(button);

    switch (button) {
        case LobbyButton::Profile:
            setControlsEnabled(false);
            // Set before the request. It is cleared when the request fails, when the profile is
            // closed or when a blocking popup is confirmed.
            popupOpen_ = true;
            return exchange_.requestGetUserInfo(UserInfo::getInstance().getUserSeq());
        case LobbyButton::Missions: return openMissionLayer(0);
        case LobbyButton::Mail: return addChild(makeRef<MailViewLayer>(this), kWindowZ, LAYER_MAIL)->showAni();
        case LobbyButton::Settings: return addChild(SettingViewLayer::create(), kWindowZ, LAYER_SETTING)->showAni();
        case LobbyButton::Friends: return addChild(makeRef<FriendScene>(), kWindowZ, LAYER_FRIEND)->showAni();
        case LobbyButton::Shop: return switchTo(SCENE_SHOP);
        case LobbyButton::Packages: return openShop(ShopTab::Package);
        case LobbyButton::FirstPurchase: return openShop(ShopTab::Cross);
        case LobbyButton::Event: return openLimitedPackage();
        case LobbyButton::Equipment:
        case LobbyButton::Fighter: return switchTo(SCENE_ZOMBIE_SETTING);
        case LobbyButton::Arcade: return switchTo(SCENE_ARCADE_MODE);
        case LobbyButton::Versus: return switchTo(SCENE_BATTLE_WAITING_ROOM);
        case LobbyButton::FreeChest: return getFreeReward();
    }
}

void MainScene::getFreeReward() {
    // Nothing opens in this case, so the lock set by menuCallbackFinish is lifted here.
    if (!menu_->freeChest().isReady()) return menu_->setEnabled(true);
    exchange_.requestFreeReward();
    // Holds until onRewardBoxOpenComplete unlocks the controls.
    mainTouchEnable(false);
}

// Passes the key to the first open layer in a fixed order: settings, the sliding windows, the
// profile, then the shop. The quit dialog is asked for only when none of them takes it.
void MainScene::onBackKey() {
    if (auto* settings = childByTag<SettingViewLayer>(LAYER_SETTING)) return settings->onBackKey();
    for (const int tag : {LAYER_MISSION, LAYER_MAIL, LAYER_FRIEND}) {
        if (auto* window = childByTag<SlideInWindow>(tag)) return window->goToBackPage();
    }
    if (auto* profile = childByTag<PlayerProfilePopup>(LAYER_PLAYER_PROFILE)) return profile->close();
    if (ShopDoors::takesBackKey(*this, *topbar_)) return;
    showQuit();
}

void MainScene::showQuit() {
    JavaBridge::msgFunc(JavaCommandCode::ShowQuitDialog);
}

// What opens from the lobby

void MainScene::switchTo(SceneId screen) {
    SceneManager::getInstance().changeScene(this, SCENE_MAIN, screen);
}

void MainScene::openMissionLayer(int tab) {
    addChild(makeRef<MissionViewLayer>(this, tab), kUnderTopbarZ, LAYER_MISSION)->showAni();
}

void MainScene::openShop(ShopTab tab) {
    addChild(ShopPopup::create(topbar_.get(), tab), kUnderTopbarZ, LAYER_SHOP)->showAni();
}

void MainScene::popupGuildPackage(PackageOffer offer) {
    // Lies above the windows, unlike openShop, whose popup goes beneath the top bar.
    addChild(ShopPopup::create(topbar_.get(), ShopTab::Package, offer), kOfferZ, LAYER_SHOP);
}

void MainScene::openLimitedPackage() {
    setControlsEnabled(false);
    auto* popup = addChild(LimitedCharacterPackagePopup::create(), kPopupZ);
    popup->setLimitedCharacterPackagePopupDelegateDelegate(this);
    popup->showAni();
}

// Closing takes the same path as an uncovered lobby, so the controls stay locked if another layer
// is still open.
void MainScene::onClickLimitedCharacterPackagePopupBackButton(int) {
    doMsgReceived(TouchStatus::Uncovered);
}

void MainScene::showProfile(const ApiReply& reply) {
    const UserInfo& player = UserInfo::getInstance();
    // A player without a league row is shown with rank 0 and no change.
    const LeagueRankInfo row = player.getMyLeagueRank().value_or(LeagueRankInfo{});
    const auto viewed = PlayerProfilePopup::readPlayer(reply, player.getUserIDInfo().nick_name, player.getUserSeq());
    // The tag is how isCovered and the back key find the profile.
    PlayerProfilePopup::open(*this, this, viewed, row.rank, row.rank_change).setTag(LAYER_PLAYER_PROFILE);
}

void MainScene::openContestNoticePopup() {
    Contest* contest = UserInfo::getInstance().getCurrentContest();
    if (contest == nullptr) return;
    const auto popup = makeRef<ContestNoticePopup>();
    // The index comes back in the button callbacks and tells them which popup was answered.
    popup->setIndex(kContestPopup);
    popup->setDelegate(this);
    popup->popupShow(contest);
}

void MainScene::showContestResult(const Ref<Contest>& contest) {
    ContestResultPopup& popup = *addChild(ContestResultPopup::create(contest), kPopupZ, LAYER_CONTEST_RESULT);
    popup.setContestResultPopupDelegateDelegate(this);
    popup.showAni();
}

void MainScene::onClickContestResultPopupBackButton(int index) {
    // Reuses the profile's handler, which ignores the index, to unlock the controls and clear
    // `popupOpen_`.
    onClickPlayerProfilePopupBackButton(index);
    takeReplies();
}

void MainScene::profileRequestFailed() {
    // No popup will come to clear the flag, and while it is set the menu ignores presses.
    popupOpen_ = false;
    mainTouchEnable(true);
}

// What the popups report

void MainScene::onRewardBoxOpenComplete() {
    takeReplies();
    updateAvatar();
    showHoldings();
    mainTouchEnable(true);
    // Told last, when the holdings are up to date and the touch state has been restored.
    tutorials_.chestOpened();
}

void MainScene::onClickPlayerProfilePopupBackButton(int /*index*/) {
    // Unlocks without looking for open windows, unlike mainTouchEnable.
    setControlsEnabled(true);
    popupOpen_ = false;
}

// The notice and contest cases return without dismissing the popup here. A blocking popup first
// restores the controls and then falls through to the dismissal.
void MainScene::onClickConfirmButton(CustomPopup* popup, int index) {
    switch (index) {
        case kNoticePopup: return menu_->setEnabled(true);
        case kContestPopup: return exchange_.requestTournamentCheck();
        case kBlockingPopup:
            setControlsEnabled(true);
            popupOpen_ = false;
            [[fallthrough]];
        default: popup->dismiss();
    }
}

void MainScene::onClickPositiveButton(CustomPopup* popup, int index) {
    switch (index) {
        case kQuitPopup: return Director::get().end();
        case kContestPopup:
            // Accepting the contest counts as a press of the versus button: it is reported as one
            // and leads to the same waiting room.
            menu_->setEnabled(true);
            reportClick(LobbyButton::Versus);
            return switchTo(SCENE_BATTLE_WAITING_ROOM);
        default: popup->dismiss();
    }
}

/// The lobby starts no match itself, but the end of one that another screen began can still reach it.
void MainScene::receiveMsg(const std::string& text) {
    // The verb decides: a profile is stored, and a disconnect or a departure leaves the room. A
    // room number moves on to the waiting room for a network game, but only if the message holds a
    // readable fight number. Other messages are ignored.
    const std::string_view verb = ConnectionNotice::verbOf(text);
    if (verb == ConnectionNotice::kProfile) {
        MatchProfileMessage::setUserInfo(text);
    } else if (verb == ConnectionNotice::kDisconnect || verb == ConnectionNotice::kLeaveRoom) {
        LoadBalancingListener::getInstance().outRoom();
    } else if (const auto fightSeq = ConnectionNotice::fightNumberOf(text);
               fightSeq && verb == ConnectionNotice::kRoomSeq) {
        // The fight number travels to the next scene as text.
        SceneManager::getInstance().changeGameScene(SCENE_BATTLE_WAITING_ROOM_FROM, GameMode::Network, 1,
                                                    std::to_string(*fightSeq));
    }
}
