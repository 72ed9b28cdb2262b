/*
 * Runs the screen before a versus battle: the league badge, points and reward chest, and the
 * button that starts a search. The matchmaker reports back through three callbacks: a match spends
 * a heart and changes to the game scene, a stop makes the screen usable again, and a network
 * failure shows a popup. Anything that occupies the player calls setIdle(false) first, and the
 * path that ends it calls setIdle(true). Touches come back only when the screen is neither busy,
 * covered nor being left, which refreshTouches decides in one place.
 */
#include "online/versus/BattleWaitingRoomScene.h"

#include <utility>

#include <fmt/core.h>

#include "core/app/GameAnalytics.h"
#include "core/app/GameApp.h"
#include "core/player/StoreKeys.h"
#include "core/player/UserInfo.h"
#include "core/resources/ResourcesManager.h"
#include "core/scene/SceneManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/TextureCache.h"
#include "online/league/League.h"
#include "online/versus/Matchmaker.h"
#include "shop/popup/ShopDoors.h"
#include "widgets/layout/Gauges.h"
#include "widgets/layout/Layout.h"
#include "widgets/layout/TouchStatus.h"
#include "widgets/popup/Spinner.h"
#include "widgets/reward/RewardBox.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;

namespace {

enum Tag { kBackTag = 1, kStartTag = 2, kMenuTag = 5, kBadgeTag = 1002, kPointsTag = 1004, kChestTag = 1005 };

constexpr std::string_view kScreenName = "BATTLE WAITING ROOM";
// The popups hand these numbers back, so that onClickPositiveButton can tell which question was
// answered.
constexpr int kAdIndex = 1;
constexpr int kNoHeartIndex = 2;
constexpr int kLossesBeforeOffer = 2;
constexpr int kBattleKind = 1;
constexpr int kRankingSettling = 139;
constexpr int kRankingChecked = 147;
constexpr float kFullChestBar = 273;

std::string picture(std::string_view name) {
    return fmt::format("ui_battlewaitingroom_scene/{}", name);
}

const UserGameInfo& record() {
    return UserInfo::getInstance().getUserGameInfo();
}

}  // namespace

BattleWaitingRoomScene::BattleWaitingRoomScene() {
    // Has to come first: it creates the menu that the league panel adds to and the top bar that
    // the observers below use.
    basicUiSetting();
    addLeaguePanel();
    matchmaker_ = addChild(makeRef<Matchmaker>(
        Matchmaker::Events{.matched = [this](GameMode mode, const std::string& fightSeq) { startGame(mode, fightSeq); },
                           .stopped = [this] { endSearch(); },
                           .networkFailed = [this] { CustomPopup::showNetworkError(this); }}));

    TouchStatusNotification::observe(this, TouchStatusNotification::kBattle, [this](TouchStatus status) {
        // Recomputed at every notice and kept apart from isBusy_, so uncovering the screen does
        // not unlock it in the middle of a search.
        isCovered_ = !ShopDoors::uncovers(status, *this, *topbarLayer_);
        refreshTouches();
        topbarLayer_->dataLoad();
    });
    NotificationCenter::get().addObserver(this, TopbarLayer::kDataLoadNotification,
                                          [this] { topbarLayer_->dataLoad(); });
    setBackKeyEnabled(true);
    SceneManager::drawAnimaionSceneOpen(this);

    const KeyValueStore& store = KeyValueStore::get();
    // Without a stored value the tutorial counts as done; it runs only where false has been
    // written.
    if (!store.getBool(storeKey::kLeagueTutorialDone, true)) startTutorial();
    if (store.getInt(storeKey::kNetworkLoseCount) >= kLossesBeforeOffer) runAfter(1, [this] { offerPackage(); });
}

BattleWaitingRoomScene::~BattleWaitingRoomScene() {
    // The cached textures of this screen are given up along with it.
    for (const std::string& path : ResourcesManager::getBattleWaitResources()) TextureCache::get().remove(path);
}

void BattleWaitingRoomScene::basicUiSetting() {
    addSprite(*this, picture("contest_bg.jpg"), {.at = kScreenCenter});
    topbarLayer_ = addChild(makeRef<TopbarLayer>(), 1000);
    topbarLayer_->setObserverName(TouchStatusNotification::kBattle);
    menu_ = &addMenu(*this, {.z = 10, .tag = kMenuTag});

    addButton(*menu_, League::getLeagueImagePath(record().league), [this] { openLeaguePopup(); },
              {.at = {360, 803}, .tag = kBadgeTag});
    addButton(*menu_, pressable("ui_common/common_ui_back"), [this] { goToBackPage(); },
              {.at = {94, 110}, .tag = kBackTag, .pressedScale = 1.1F, .sound = sound::kDismiss});

    Node& start = addButton(*menu_, pressable("ui_stage_scene/arcade_game_start"), [this] { similarBattle(); },
                            {.tag = kStartTag, .pressedScale = 1.1F, .sound = sound::kAccept});
    // The button's size is known only once it exists, so its place is set afterwards: its top left
    // corner lands at {180, 289}. A button of 360 by 200 is centred at {360, 189}.
    start.setPosition({180 + start.width() / 2, 289 - start.height() / 2});
    // Children are placed relative to the button's lower left corner, so subtracting it lets their
    // places be written in screen coordinates. With the corner at {180, 89}, the label at {358,
    // 125} becomes {178, 36}.
    const Vec2 corner = start.boundingBox().origin();
    addLabel(start, LocalizedString("TEXT_VERSUS_BATTLE_START", "Fight!"),
             {.at = Vec2{358, 125} - corner, .size = 44, .color = {217, 82, 15}, .fitWidth = 300, .outline = false});
    addSprite(start, "ui_stage_scene/arcade_game_start_effect.png",
              {.at = Vec2{180, 331} - corner, .anchor = anchor::kTopLeft, .z = -2})
        .runAction(act::repeatForever(act::sequence({act::fadeIn(0.9F), act::delay(0.1F), act::fadeOut(0.9F)})));
}

void BattleWaitingRoomScene::addLeaguePanel() {
    addSprite(*this, picture("league_info_bg_small.png"), {.at = {32, 320}, .anchor = anchor::kBottomLeft, .z = 5});
    const ButtonFaces faces = pressable(picture("league_info_button"));

    Node& points = addButton(*menu_, faces, [this] { requestGetRanking(); },
                             {.at = {37, 328}, .anchor = anchor::kBottomLeft, .tag = kPointsTag});
    addSprite(points, picture("league_point_icon.png"), {.at = {66, 80}});
    addLabel(points, LocalizedString("TEXT_GAME_LEAGUE_POINT", "LEAGUE POINT"),
             {.at = {206, 108}, .size = 26, .fitWidth = 180});
    addLabel(points, std::to_string(record().league_point),
             {.at = {206, 60}, .size = 35, .color = palette::kBadgeYellow});

    // Uses a button's face for its look only: it is disabled and has no action. It stands 14 to
    // the right of the points button, whatever that one's width.
    Node& chest = addButton(
        *menu_, faces, {},
        {.at = {37 + points.width() + 14, 328}, .anchor = anchor::kBottomLeft, .tag = kChestTag, .enabled = false});
    const int type = record().box_type;
    const int needed = RewardBox::getRewardBoxMaxCount(type);
    Sprite& icon = addSprite(chest, RewardBox::getRewardBoxSmallIconPath(type, false), {.at = {62, 108}});
    // Scales the icon to a width of 76; the lower bound of 1 avoids a division by zero for an
    // empty picture.
    icon.setScale(76 / std::max(icon.width(), 1.0F));
    addLabel(chest, RewardBox::getRewardBoxNameToType(type), {.at = {202, 108}, .size = 26, .fitWidth = 180});
    const NodeOptions barPlace{.at = {21, 48}, .anchor = anchor::kLeft};
    addSprite(chest, picture("league_chest_track.png"), barPlace);
    // With 30 of 40 points the share is 0.75 and the bar 204.75 wide. With 50 of 40 it stops at
    // the full 273, while the label below still reads 50/40. At zero no bar is added.
    if (const float share = std::min(percentOf(record().achieve_point, needed) / 100, 1.0F); share > 0) {
        addNineSlice(chest, picture("league_chest_progress.png"), {12, 0, 8, 41}, {share * kFullChestBar, 41},
                     barPlace);
    }
    addLabel(chest, fmt::format("{}/{}", record().achieve_point, needed), {.at = {158, 48}, .size = 26});
}

void BattleWaitingRoomScene::onBackKey() {
    // An open shop door gets the key first; the screen is left only if none takes it.
    if (ShopDoors::takesBackKey(*this, *topbarLayer_)) return;
    sound::play(sound::kDismiss);
    goToBackPage();
}

void BattleWaitingRoomScene::goToBackPage() {
    // The order matters: a committed match returns before isLeaving_ is set, so the screen can
    // still be left later if the match falls through. After that the exchange lets only the first
    // call pass.
    if (matchmaker_->isCommitted() || std::exchange(isLeaving_, true)) return;
    setIdle(false);
    // isLeaving_ is already set here, so even if the cancelled search ends in endSearch, its
    // setIdle(true) cannot turn the touches back on.
    matchmaker_->cancel();
    SceneManager::getInstance().changeScene(this, SCENE_BATTLE_WAITING_ROOM_FROM, SCENE_MAIN);
}

void BattleWaitingRoomScene::startTutorial() {
    setIdle(false);
    setOwnButtonsVisible(false);
    chatDialog_ = addChild(makeRef<ChatDialog>("script_tutorial_league_1", this), 200);
}

void BattleWaitingRoomScene::OnChatEvent(const std::string& /*scriptName*/, int /*lineIndex*/, bool isLast) {
    // The lines before the last need no action.
    if (!isLast) return;
    chatDialog_->endScript();
    setIdle(true);
    setOwnButtonsVisible(true);
    // Written only at the end, so a tutorial broken off halfway starts again on the next visit.
    KeyValueStore::get().setBool(storeKey::kLeagueTutorialDone, true);
}

void BattleWaitingRoomScene::offerPackage() {
    // A second has passed since the offer was scheduled. If the player has started something
    // meanwhile or the tutorial is running, the menu is disabled and the offer is dropped.
    if (!menu_->isEnabled() || !UserInfo::getInstance().getIsBuyFirstCross()) return;
    ShopDoors::popupGuildPackage(*topbarLayer_, PackageOffer::FirstCross);
}

// Going idle also brings back the top bar, which the league and ranking popups hide. Going busy
// leaves its visibility alone, so those callers hide it themselves.
void BattleWaitingRoomScene::setIdle(bool idle) {
    isBusy_ = !idle;
    if (idle) topbarLayer_->setVisible(true);
    refreshTouches();
}

void BattleWaitingRoomScene::refreshTouches() {
    const bool free = !isBusy_ && !isCovered_ && !isLeaving_;
    menu_->setEnabled(free);
    topbarLayer_->setTopbarTouchEnable(free);
}

void BattleWaitingRoomScene::setOwnButtonsVisible(bool visible) {
    // Both tags have to be in the menu, as the looked-up node is used without a check.
    for (const int tag : {kBackTag, kStartTag}) menu_->childByTag(tag)->setVisible(visible);
}

void BattleWaitingRoomScene::similarBattle() {
    GameAnalytics::clickWhere("shop", kScreenName);
    setIdle(false);
    // The screen stays locked behind this question; the handlers for its answers unlock it.
    if (!UserInfo::getInstance().checkHeart()) return ShopDoors::askToBuyHearts(*this, kNoHeartIndex);
    const auto spinner = CustomPopup::create();
    spinner->searchProgressShow();
    // Remembered before the request goes out, so that endSearch can close the spinner whenever the
    // search stops.
    searchPopup_ = spinner;
    matchmaker_->requestGetRoomNumber();
}

void BattleWaitingRoomScene::endSearch() {
    if (searchPopup_) searchPopup_->progressDismiss();
    setIdle(true);
}

// The heart is spent here, once a match is found, so a search that stops costs none. The scene
// changes only in useHeart's callback, which holds its own copy of fightSeq because the reference
// may not outlive this call.
void BattleWaitingRoomScene::startGame(GameMode mode, const std::string& fightSeq) {
    topbarLayer_->useHeart([mode, fightSeq] {
        SceneManager::getInstance().changeGameScene(SCENE_BATTLE_WAITING_ROOM_FROM, mode, kBattleKind, fightSeq);
    });
}

void BattleWaitingRoomScene::openLeaguePopup() {
    GameAnalytics::clickWhere("league", kScreenName);
    setIdle(false);
    SceneManager::animationChangeScene(this, act::call([this] {
                                           // Done inside the animation's action, so the bar stays
                                           // visible until the popup is about to open.
                                           topbarLayer_->setVisible(false);
                                           LeagueListPopup::openLeagueListPopup(*this, record().league, this);
                                       }));
}

void BattleWaitingRoomScene::requestGetRanking() {
    setIdle(false);
    topbarLayer_->setVisible(false);
    const auto answered = [this](const ApiReply& reply) {
        if (reply.ok()) {
            // Stored before the popup is created, so that it can show the new ranking.
            LeagueRankingPopup::storeRanking(reply.json());
            openLeagueRankingPopup();
        } else if (reply.status() == kRankingSettling || reply.status() == kRankingChecked) {
            // The two statuses have texts of their own but share the fallback; any other failure
            // counts as a network error.
            const char* key =
                reply.status() == kRankingSettling ? "TEXT_ERROR_RANKING_CALCULATE" : "TEXT_ERROR_RANKING_CHECK";
            CustomPopup::showNotice(LocalizedString(key, "Ranking is being settled. "), this);
        } else {
            CustomPopup::showNetworkError(this);
        }
    };
    postBehindSpinner(this, api::kUserSelectRanking, {}, answered);
}

void BattleWaitingRoomScene::openLeagueRankingPopup() {
    LeagueRankingPopup& popup = *addChild(LeagueRankingPopup::create(), 1000);
    // The delegate is set before the popup is shown, so that no event of it is missed.
    popup.setLeagueRankingPopupDelegateDelegate(this);
    popup.showAni();
}

// Confirming leaves the screen, unless a match is already committed, in which case goToBackPage
// does nothing.
void BattleWaitingRoomScene::onClickConfirmButton(CustomPopup* popup, int /*index*/) {
    popup->dismiss();
    goToBackPage();
}

void BattleWaitingRoomScene::onClickPositiveButton(CustomPopup* popup, int index) {
    popup->dismiss();
    // Unlocks the screen for every index; the two known ones then go on to the advertisement or to
    // the heart tab of the shop.
    setIdle(true);
    if (index == kAdIndex) GameApp::androidShowAD(GameApp::kHeartAd);
    if (index == kNoHeartIndex) ShopDoors::open(*this, *topbarLayer_, ShopTab::Heart);
}

void BattleWaitingRoomScene::onClickNegativeButton(CustomPopup* popup, int /*index*/) {
    popup->dismiss();
    setIdle(true);
}
