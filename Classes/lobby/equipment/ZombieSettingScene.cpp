/*
 * Runs the equipment screen and its two exchanges with the server. A touched cell reaches
 * itemSetting by notification, the model plays the change, and itemSettingEquip then dresses the
 * room and posts the wear request if nothing is merely being tried on. An upgrade goes from the
 * comment's button through a question popup to the request, and its reply opens a result popup.
 * httpRequestListener takes both replies. setTouchEnable switches the input of the screen's pieces
 * together, weighing the tutorial and a departure, and the inventory's room is the shared record
 * of what is worn.
 */
#include "lobby/equipment/ZombieSettingScene.h"

#include <utility>

#include <fmt/core.h>

#include "core/app/GameAnalytics.h"
#include "core/player/UserInfo.h"
#include "core/resources/ResourcesManager.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/KeyValueStore.h"
#include "lobby/equipment/AvatarStatusPanel.h"
#include "lobby/equipment/EquipmentTutorial.h"
#include "lobby/equipment/FittingModel.h"
#include "lobby/equipment/Inven.h"
#include "lobby/equipment/PartComment.h"
#include "lobby/equipment/SetEntries.h"
#include "online/LoadBalancingListener.h"
#include "shop/common/Trade.h"
#include "shop/popup/ShopDoors.h"
#include "widgets/layout/Layout.h"
#include "widgets/reward/WearItem.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;
using TutorialStage = EquipmentTutorial::Stage;

namespace {

constexpr std::string_view kScreenName = "ZOMBIE SETTING";
constexpr std::string_view kVisitsKey = "setting_open_count";
constexpr int kMenuTag = 5;

enum PopupIndex { kNoGoldIndex = 2, kConfirmUpgradeIndex = 100 };
enum UpgradeStatus { kTooFewCopies = 114, kTooLittleGold = 116 };

struct Tab {
    AvatarPartType type;
    std::string_view name;
};
// Listed from left to right. The names complete image paths, so "upper" leads to
// ui_zombieset_scene/inventory/tab_upper.
constexpr std::array kTabs{Tab{AvatarPartType::Set, "set"}, Tab{AvatarPartType::Head, "head"},
                           Tab{AvatarPartType::Body, "upper"}, Tab{AvatarPartType::Leg, "lower"},
                           Tab{AvatarPartType::Weapon, "weapon"}};

/// A set entry carries the item number of its head, so the type counts too.
bool isSameChoice(const AvatarParts& part, const AvatarParts* other) {
    return other != nullptr && other->getType() == part.getType() && other->getItemSeq() == part.getItemSeq() &&
           other->getSkinSeq() == part.getSkinSeq();
}

/// The tutorial ends only when the weapon in the third cell has been put on.
bool ownsGuidedWeapon(PartList parts) {
    // Counts from 0, so with only two weapons in the list there is no such cell and the answer is
    // false.
    constexpr std::size_t kGuidedCell = 2;
    std::erase_if(parts, [](const auto& part) { return part->getType() != AvatarPartType::Weapon; });
    return parts.size() > kGuidedCell && parts[kGuidedCell]->getIsGet();
}

}  // namespace

ZombieSettingScene::ZombieSettingScene() {
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    // The children must exist before showStatus reads them and before an observer can fire, since
    // the callbacks use them unchecked.
    basicUiSetting();
    showStatus();

    NotificationCenter& notifications = NotificationCenter::get();
    notifications.addObserver(this, Inven::kItemSetting, [this] { itemSetting(inven_->lastTouched()); });
    notifications.addObserver(this, TopbarLayer::kDataLoadNotification, [this] { topbar_->dataLoad(); });
    notifications.addObserver(this, Trade::kRecounted, [this] {
        inven_->reflesh();
        comment_->reprint();
        showStatus();
    });
    TouchStatusNotification::observe(this, TouchStatusNotification::kZombieSetting,
                                     [this](TouchStatus status) { doMsgReceived(status); });
    setBackKeyEnabled(true);
    LoadBalancingListener::scheduleService(*this);
    SceneManager::drawAnimaionSceneOpen(this);

    if (UserInfo::getInstance().getTutorialStep() != 0) startTutorial();
    // Comes after the tutorial's start, because a running tutorial holds back the offer.
    countVisit();
}

ZombieSettingScene::~ZombieSettingScene() {
    ResourcesManager::removeResources(ResourcesManager::getZombieSetResources());
}

void ZombieSettingScene::basicUiSetting() {
    topbar_ = addChild(makeRef<TopbarLayer>(), 100);
    topbar_->setObserverName(TouchStatusNotification::kZombieSetting);
    addSprite(*this, "ui_zombieset_scene/zombieset_bg.jpg", {.at = kScreenCenter, .scale = 2});
    model_ = addChild(makeRef<FittingModel>(*UserInfo::getInstance().getAvatar()), 4);
    status_ = &addNode(*this, makeRef<AvatarStatusPanel>(), {.at = {340, 1198}, .anchor = anchor::kTopLeft, .z = 5});
    addNineSlice(*this, "ui_zombieset_scene/inventory/bg.png", {136, 136, 6, 6}, {710, 606},
                 {.at = {4, 772}, .anchor = anchor::kTopLeft, .z = 5});
    addMenuButtons();
    inven_ = addChild(makeRef<Inven>(), 6);
    addSprite(*this, "ui_zombieset_scene/inventory/line.png", {.at = {360, 356}, .anchor = anchor::kTop, .z = 7});
    comment_ = addChild(makeRef<PartComment>([this] { confirmItemUpgrade(); }), 7);
}

void ZombieSettingScene::addMenuButtons() {
    menu_ = &addMenu(*this, {.z = 6, .tag = kMenuTag});
    const auto pressed = [this](MenuItem& sender) { menuCallBack(sender); };
    // Steps of 118 put the left edges of the five tabs at 69, 187, 305, 423 and 541.
    for (float left = 69; const Tab& tab : kTabs) {
        const ButtonFaces faces = pressable(fmt::format("ui_zombieset_scene/inventory/tab_{}", tab.name));
        MenuItem& button =
            addButton(*menu_, faces.normal, pressed,
                      {.at = {left, 819}, .anchor = anchor::kTopLeft, .tag = static_cast<int>(tab.type)});
        // The open tab is the disabled one.
        button.setDisabledImage(Sprite::create(faces.pressed));
        button.setEnabled(tab.type != AvatarPartType::Set);
        left += 118;
    }
    Node& back =
        addButton(*menu_, pressable("ui_common/common_ui_back"), pressed, {.tag = kBackTag, .pressedScale = 1.1F});
    back.setPosition({40 + back.width() / 2, 140 - back.height() / 2});
    addButton(*menu_, ResourcesManager::setSprite("zombie_setting_shop_n.png", "ui_zombieset_scene"), pressed,
              {.at = {700, back.position().y}, .anchor = anchor::kRight, .tag = kShopTag});
}

void ZombieSettingScene::startTutorial() {
    // Cleared before the weapon check, so a player without the guided weapon gets the ordinary
    // screen, and this step does not start the tutorial at a later visit either.
    UserInfo::getInstance().setTutorialStep(0);
    SoundManager::getInstance().playBGMDontCheck(SoundManager::kLobbyMusic, true);
    if (!ownsGuidedWeapon(inven_->room().getItemData())) return;
    tutorial_ = addChild(makeRef<EquipmentTutorial>([this] { leaveFor(SCENE_ARCADE_MODE); }), 200);
    for (const int tag : {kBackTag, kShopTag}) menu_->childByTag(tag)->setVisible(false);
    // With tutorial_ now set, this leaves the menu live but turns the comment, top bar and
    // inventory off.
    setTouchEnable(true);
}

void ZombieSettingScene::countVisit() {
    const int earlierVisits = KeyValueStore::get().getInt(kVisitsKey);
    KeyValueStore::get().setInt(kVisitsKey, earlierVisits + 1);
    // The offer belongs to the visit that finds 1 stored: that visit writes 2, and later ones find
    // 2 or more. A tutorial on that visit uses the chance up.
    if (earlierVisits != 1 || tutorial_) return;
    runAfter(1, [this] {
        if (menu_->isEnabled()) ShopDoors::popupGuildPackage(*topbar_);
    });
}

void ZombieSettingScene::doMsgReceived(TouchStatus status) {
    const bool uncovered = ShopDoors::uncovers(status, *this, *topbar_);
    // An open result popup keeps input off even when nothing else covers the screen any longer.
    setTouchEnable(uncovered && !resultPopup_);
    if (!uncovered) return;
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    comment_->reprint();
    topbar_->dataLoad();
}

void ZombieSettingScene::setTouchEnable(bool enabled) {
    // Once isLeaving_ is set, no later call can bring input back here. During the tutorial, true
    // reaches only the menu; the other three stay off.
    const bool live = enabled && !isLeaving_;
    const bool unguided = live && !tutorial_;
    menu_->setEnabled(live);
    comment_->setTouchEnable(unguided);
    topbar_->setTopbarTouchEnable(unguided);
    inven_->setInvenTouchEnable(unguided);
    inven_->reflesh();
}

void ZombieSettingScene::menuCallBack(const Node& sender) {
    // While the tutorial runs, only the weapon tab counts, and only at the stage that waits for
    // it. An outstanding upgrade blocks every button.
    const bool guidedHere = tutorial_ && tutorial_->stage() == TutorialStage::AwaitsWeaponTab &&
                            AvatarPartType{sender.tag()} == AvatarPartType::Weapon;
    if (spinner_.isShown() || (tutorial_ && !guidedHere)) return;
    sound::play(sound::kTab);
    if (sender.tag() == kBackTag) return goToBackPage();
    if (sender.tag() == kShopTag) {
        GameAnalytics::clickWhere("shop", kScreenName);
        return leaveFor(SCENE_SHOP);
    }
    showTab(AvatarPartType{sender.tag()});
    if (!guidedHere) return;
    tutorial_->eventTutorial();
    // Called directly because setTouchEnable would keep the inventory off while tutorial_ is set.
    inven_->setInvenTouchEnable(true);
    inven_->holdStill();
}

void ZombieSettingScene::showTab(AvatarPartType type) {
    for (const Tab& tab : kTabs) menu_->childByTag<MenuItem>(static_cast<int>(tab.type))->setEnabled(tab.type != type);
    inven_->tableDataChange(type);
    const FittingRoom& room = inven_->room();
    comment_->printPartsComment(type == AvatarPartType::Set ? room.getTempParts(type) : room.getEquipAvatarParts(type));
}

void ZombieSettingScene::showStatus() {
    status_->setAvatarStatus(inven_->room());
    status_->setFinishCommend(inven_->room().worn());
}

void ZombieSettingScene::onBackKey() {
    // The key does one thing at a time: the shop's layers get it first, then the result popup, and
    // only then does it leave the screen.
    if (tutorial_ || spinner_.isShown() || ShopDoors::takesBackKey(*this, *topbar_)) return;
    if (resultPopup_) return closeItemUpgradePopup();
    goToBackPage();
}

void ZombieSettingScene::goToBackPage() {
    leaveFor(SCENE_MAIN);
}

void ZombieSettingScene::leaveFor(SceneId screen) {
    // The flag goes up before anything else, so a second tap cannot change the scene twice and the
    // setTouchEnable below stays final.
    if (std::exchange(isLeaving_, true)) return;
    SceneManager::getInstance().changeScene(this, SCENE_ZOMBIE_SETTING, screen);
    setTouchEnable(false);
}

void ZombieSettingScene::jellyBtn(Node& sprite) {
    sprite.runAction(act::sequence({motion::jelly(), act::callWithNode([this](Node& node) { DoneAction(node); })}));
}

void ZombieSettingScene::DoneAction(const Node& sprite) {
    constexpr std::array kExitTags{8, 40};
    if (!tutorial_ && std::ranges::count(kExitTags, sprite.tag()) != 0) goToBackPage();
}

// Wearing.

void ZombieSettingScene::itemSetting(const Ref<AvatarParts>& part) {
    // Touching the last choice again, or what is already worn, would only replay the change and
    // could post it once more.
    if (isSameChoice(*part, lastChosen_.get()) ||
        isSameChoice(*part, inven_->room().getEquipAvatarParts(part->getType()))) {
        return;
    }
    if (tutorial_) {
        // Trying one on would send the player to the arcade bare-handed.
        if (!part->getIsGet()) return;
        inven_->setInvenTouchEnable(false);
    }
    // Recorded before the animation ends, so a repeated touch in the meantime is dropped above.
    lastChosen_ = part;
    // The lambda holds a reference of its own, which keeps the part alive until the model calls
    // back.
    model_->playChange(*part, [this, part] { itemSettingEquip(*part); });
}

void ZombieSettingScene::itemSettingEquip(AvatarParts& part) {
    FittingRoom& room = inven_->room();
    room.putOn(part);
    model_->dress(room);
    model_->finishChange(part.getType(), room);
    // putOn must come first, as the room's temporary parts are read after it. While even one part
    // is only tried on, the server is told nothing, so a mix of owned and unowned parts is not
    // sent.
    if (room.getTempPartsList().empty()) isSet(part) ? equipAllParts(part) : equipSingleParts(part);

    inven_->reflesh();
    comment_->printPartsComment(&part);
    showStatus();
    if (tutorial_) tutorial_->eventTutorial();
}

void ZombieSettingScene::equipAllParts(const AvatarParts& set) {
    ServerRequest::getInstance().doPost(api::kUserWearItem,
                                        withLoginToken(wearSetParams(setNumberOf(set.getItemSeq()), set.getSkinSeq())));
}

void ZombieSettingScene::equipSingleParts(const AvatarParts& part) {
    ServerRequest::getInstance().doPost(api::kUserWearItem, withLoginToken(wearPartParams(part)));
}

void ZombieSettingScene::onWearReply(const ApiReply& reply) {
    // Whatever status a readable reply carries is left to applyWearReply; only an unreadable one
    // is reported here.
    if (reply.parsed()) return applyWearReply(reply);
    CustomPopup::showNetworkError(this);
}

// Upgrading.

void ZombieSettingScene::confirmItemUpgrade() {
    const AvatarParts& part = *comment_->part();
    // Gold equal to the price is enough: 500 gold at a price of 500 goes on to the question.
    if (UserInfo::getInstance().getUserGameInfo().gold < part.getNextLevelUpPrice()) {
        CustomPopup::showQuestion(LocalizedString("TEXT_COMMON_NO_GOLD", "Not enough Golds.\nPurchase new Golds?"),
                                  this, kNoGoldIndex);
        return;
    }
    GameAnalytics::clickWhere("upgrade", kScreenName);
    upgradeInvenSeq_ = part.getInvenSeq();
    CustomPopup::showQuestion(LocalizedString("TEXT_UPGRADE_MESSAGE", "Really upgrade?"), this, kConfirmUpgradeIndex);
    // Input stays off until the question is refused or the upgrade's reply arrives.
    setTouchEnable(false);
}

void ZombieSettingScene::requestItemUpgrade(int invenSeq) {
    // The spinner doubles as the lock that keeps a second upgrade from being sent before the first
    // is answered.
    if (spinner_.isShown()) return;
    spinner_.show();
    // The value sent as item_seq is the inventory number, not the item number by which
    // isSameChoice compares.
    Trade::post(*this, api::kUserUpgradeItem, {{"item_seq", std::to_string(invenSeq)}});
}

void ZombieSettingScene::onUpgradeReply(const ApiReply& reply) {
    // Done for every outcome, or a failed upgrade would leave the screen locked.
    spinner_.dismiss();
    setTouchEnable(true);
    if (!reply.parsed()) {
        CustomPopup::showNetworkError(this);
    } else if (reply.status() == kTooFewCopies) {
        CustomPopup::showNotice(LocalizedString("TEXT_ERROR_ITEM_UPGRADE_COUNT", "There are not enough items."), this);
    } else if (reply.status() == kTooLittleGold) {
        CustomPopup::showNotice(LocalizedString("TEXT_SHOP_ITEM_GOLD_LACK", "Not enough Gold!"), this);
    }
    if (!reply.ok()) return;

    UserInfo::getInstance().applyRewardReply(reply.json());
    topbar_->dataLoad();
    // A null part means there is no result to show; the comment and the status are refreshed all
    // the same.
    if (const AvatarParts* part = AvatarParts::updateAvatarParts(reply.json()["upgrade_item"])) {
        GameAnalytics::upgrade(AvatarParts::parseGradeToGradeText(part->getGrade()), part->getUpgrade());
        showItemUpgradePopup(*part);
    }
    comment_->reprint();
    showStatus();
}

void ZombieSettingScene::showItemUpgradePopup(const AvatarParts& part) {
    // What the second level adds to the first is the gain of every level.
    constexpr int kOneLevelUp = 2;
    // Takes back the input that onUpgradeReply has just restored, until the result popup is
    // closed.
    setTouchEnable(false);
    const auto popup = CustomPopup::create();
    popup->setDelegate(this);
    popup->upgradePopupShow(part, part.getUpPowerToLevel(kOneLevelUp), part.getUpHpToLevel(kOneLevelUp));
    resultPopup_ = popup;
    sound::play(sound::kItemPop);
}

void ZombieSettingScene::closeItemUpgradePopup() {
    if (resultPopup_) resultPopup_->dismiss();
    resultPopup_.reset();
    setTouchEnable(true);
}

// Replies and popups.

void ZombieSettingScene::httpRequestListener(const ApiReply& reply) {
    if (reply.is(api::kUserWearItem)) onWearReply(reply);
    if (reply.is(api::kUserUpgradeItem)) onUpgradeReply(reply);
}

void ZombieSettingScene::onClickPositiveButton(CustomPopup* popup, int index) {
    popup->dismiss();
    if (index == kNoGoldIndex) ShopDoors::open(*this, *topbar_, ShopTab::Gold);
    if (index == kConfirmUpgradeIndex) requestItemUpgrade(upgradeInvenSeq_);
}

void ZombieSettingScene::onClickNegativeButton(CustomPopup* popup, int index) {
    // Of the two questions only the upgrade one switched input off, so only its refusal switches
    // it on.
    if (index == kConfirmUpgradeIndex) setTouchEnable(true);
    popup->dismiss();
}
