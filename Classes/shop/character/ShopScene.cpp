/*
 * Runs the character shop, from a tap on a card to the goods on the screen. The shelves pass a tap
 * to buy, the reply comes back through httpRequestListener, and readPurchase applies it to the
 * player, marks the card or opens the chest. A change of league or the end of a sale requests a
 * new catalogue, and its reply restocks the shelves. The spinner, an open notice and the delivery
 * together form the busy state that holds back further taps. The scene registers for server
 * replies at the start, and again when it is uncovered or a chest closes.
 */
#include "shop/character/ShopScene.h"

#include <utility>

#include "core/app/GameAnalytics.h"
#include "core/player/UserInfo.h"
#include "core/resources/ResourcesManager.h"
#include "core/scene/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "online/LoadBalancingListener.h"
#include "shop/character/ShopSetCompleteTable.h"
#include "shop/common/ShopNotices.h"
#include "shop/common/ShopRequests.h"
#include "shop/common/Trade.h"
#include "shop/popup/ShopDoors.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/PopupFrame.h"
#include "widgets/reward/WearItem.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;

namespace {

constexpr int kBackTag = 4;
constexpr int kMenuTag = 5;
constexpr int kPanelTag = 100;
constexpr int kTopbarZ = 30;
constexpr int kRevealZ = 40;
constexpr int kTouchGuideZ = 150;
constexpr int kChatZ = 200;
/// Lets the pressed button spring back before the screen changes.
constexpr float kPressSeconds = 0.06F;

constexpr std::string_view kScriptBeforePurchase = "script_tutorial_shop_2";
constexpr std::string_view kScriptAfterReveal = "script_tutorial_shop_3";

}  // namespace

ShopScene::ShopScene() : delivery_(*this, {.chestClosed = [this](const RewardBox&) { onRewardBoxOpenComplete(); }}) {
    // Registered first, because this constructor may itself request the catalogue a few lines
    // below.
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    basicUiSetting();

    // Each league has characters of its own.
    const UserInfo& player = UserInfo::getInstance();
    // A catalogue fetched for the player's present league is shown at once, without a request.
    if (player.getUserGameInfo().league == player.getShopItemLeague()) {
        shelves_->updateShopItem();
    } else {
        ShopRequests::requestShopInfo(*this);
    }

    setBackKeyEnabled(true);
    TouchStatusNotification::observe(this, TouchStatusNotification::kShop,
                                     [this](TouchStatus status) { doMsgReceived(status); });
    NotificationCenter::get().addObserver(this, Trade::kRecounted, [this] { showHoldings(); });
    LoadBalancingListener::scheduleService(*this);
    SceneManager::drawAnimaionSceneOpen(this);
}

ShopScene::~ShopScene() {
    ResourcesManager::removeResources(ResourcesManager::getShopSceneResources());
}

Ref<ShopScene> ShopScene::create() {
    return makeRef<ShopScene>();
}

Ref<Scene> ShopScene::scene() {
    return Scene::holding(create());
}

void ShopScene::basicUiSetting() {
    topbar_ = addChild(makeRef<TopbarLayer>(), kTopbarZ);
    topbar_->setObserverName(TouchStatusNotification::kShop);
    addSprite(*this, "ui_main_scene/main_scene_bg.jpg", {.at = kScreenCenter, .scale = 2});
    PopupFrame::add(*this, {708, 1078}, {10, 1178}, anchor::kTopLeft, 5).setTag(kPanelTag);
    shelves_ = addChild(makeRef<ProductShelves>(
                            ProductShelves::Place::Screen, [this](const ShopItem& item) { buy(item); },
                            [this] { ShopRequests::requestShopInfo(*this); }),
                        6);

    const auto leave = [this] {
        sound::play(sound::kDismiss);
        goToBackPage();
    };
    menu_ = &addMenu(*this, {.z = 10, .tag = kMenuTag});
    addButton(*menu_, pressable("ui_common/common_ui_back"), [this, leave] { menuCallbackFinish(leave); },
              {.at = {94, 81}, .tag = kBackTag, .pressedScale = 1.1F});
}

void ShopScene::doMsgReceived(TouchStatus status) {
    const bool uncovered = ShopDoors::uncovers(status, *this, *topbar_);
    // Buttons and cards are switched together, so nothing under a covering layer can be tapped.
    menu_->setEnabled(uncovered);
    shelves_->setTouchEnabled(uncovered);
    if (!uncovered) return;
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    // The shop popup may have sold copies of a part, or been handed the reply with the new line-up.
    shelves_->updateShopItem();
}

bool ShopScene::isBusy() const {
    // Each of the three ends by itself: the spinner with the reply, the notice with its confirm
    // button, the delivery when its popup or chest closes.
    const bool busy = spinner_.isShown() || isOpenPopup_ || delivery_.isOpen();
    if (busy) engine::log("TAG_PROGRESS!!");
    return busy;
}

// Drops the action while the shop is busy, otherwise runs it 0.06 seconds later. The first press
// after a reveal also presents the set it completed; the exchange resets the number to 0, so a
// second press does not present it again.
void ShopScene::menuCallbackFinish(std::function<void()> action) {
    if (isBusy()) return;
    scheduleOnce("menuItemAction", kPressSeconds, std::move(action));
    if (completedSet_ != 0) setComplete(std::exchange(completedSet_, 0));
}

void ShopScene::onBackKey() {
    // ShopDoors is asked first, and the scene is left only if it does not take the key.
    if (!ShopDoors::takesBackKey(*this, *topbar_)) goToBackPage();
}

void ShopScene::goToBackPage() {
    // Narrower than isBusy: a notice or a part's popup does not keep the player here, but a
    // running purchase or an open chest does.
    if (spinner_.isShown() || delivery_.isChestOpen()) return;
    // Input goes off before the change of scene, so no further tap can start a purchase or a
    // second change.
    menu_->setEnabled(false);
    shelves_->setTouchEnabled(false);
    setBackKeyEnabled(false);
    SceneManager::getInstance().changeBeginScene(this, SCENE_SHOP);
}

// Buying

void ShopScene::buy(const ShopItem& item) {
    // The reveal is tested here and not in isBusy, because its own buttons pass through
    // menuCallbackFinish and would be refused while it is showing.
    if (isBusy() || reveal_) return;
    // Shown before the request leaves, which makes isBusy true and stops a second tap from buying
    // twice.
    spinner_.show();
    shelves_->requestPurchase(*this, item);
}

void ShopScene::httpRequestListener(const ApiReply& reply) {
    // Comes before the parse check, so an unreadable reply to a purchase also frees the shop.
    if (reply.is(api::kShopBuyShop)) spinner_.dismiss();

    if (!reply.parsed()) {
        CustomPopup::showNetworkError(this);
    } else if (reply.is(api::kShopBuyShop)) {
        readPurchase(reply);
        topbar_->dataLoad();
    } else if (reply.is(api::kUserWearItem)) {
        // A wear request may come from the reveal, so its reply closes it; closeItemPopup does
        // nothing when no reveal is open.
        applyWearReply(reply);
        closeItemPopup();
    } else if (reply.is(api::kShopGetShopList)) {
        readShopInfo(reply);
    }
}

void ShopScene::readShopInfo(const ApiReply& reply) {
    if (const Json rows = reply.json()["shop_list"]; reply.ok() && rows) {
        UserInfo& player = UserInfo::getInstance();
        player.setShopItemInfo(UserInfo::getShopInfo(rows));
        // Only now, or a failed request would leave the last league's characters on sale, which the server refuses.
        player.setShopItemLeague(player.getUserGameInfo().league);
    }
    // Runs after a refused reply too and shows the list at hand. If that list has ended and its
    // end was already reported, the shelves do not ask again.
    shelves_->updateShopItem();
}

void ShopScene::readPurchase(const ApiReply& reply) {
    if (!reply.ok()) {
        // The result says whether a notice is open; it keeps the shop busy until
        // onClickConfirmButton clears it.
        isOpenPopup_ = ShopNotices::showShortage(reply.status(), *this);
        return;
    }
    UserInfo::getInstance().applyRewardReply(reply.json());
    // Character and chest are tested separately, since either may be absent from the reply; only
    // what was really received is logged.
    if (const AvatarParts* part = shelves_->takeBoughtCharacter(reply.json()))
        GameAnalytics::buy("character", part->getName());
    if (const RewardBox* chest = delivery_.openChest(reply.json()["box"])) {
        GameAnalytics::buy("chest", RewardBox::getRewardBoxNameToType(chest->getRewardBoxType()));
    }
}

void ShopScene::onRewardBoxOpenComplete() {
    // Claims the replies again, so that later purchases are answered here.
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    showHoldings();
}

void ShopScene::showHoldings() {
    topbar_->checkHeart();
    topbar_->dataLoad();
    shelves_->updateShopItem();
}

void ShopScene::onClickConfirmButton(CustomPopup* popup, int /*index*/) {
    // The set popup of setComplete ends here as well, though it never raised this flag.
    isOpenPopup_ = false;
    popup->dismiss();
}

// The reveal

void ShopScene::skullReadyAnimation(const RevealSetup& setup) {
    // Prefers the player's own instance of the part, so that equipping acts on it; the given one
    // serves when the player's data does not know the number. `setup.part` must not be null.
    AvatarParts* owned = UserInfo::getInstance().findPart(setup.part->getItemSeq());
    const Ref<AvatarParts> part = owned != nullptr ? owned : setup.part;
    completedSet_ = setup.completedSet;

    PartReveal::Events events;
    // The missions are copied because `setup` is only a reference and may be gone when the event
    // fires.
    events.opened = [missions = setup.completedMissions] {
        if (!missions.empty()) UserInfo::getInstance().checkMission(missions);
    };
    events.shown = [this, tutorial = setup.tutorial] {
        if (tutorial) startTutorial(kScriptAfterReveal);
    };
    events.confirm = [this] { menuCallbackFinish([this] { closeItemPopup(); }); };
    // The Ref in the closure keeps the part alive until the button is pressed. The reply to a wear
    // request then closes the reveal.
    events.equip = [this, part] { menuCallbackFinish([this, part] { requestEquip(*this, *part); }); };
    reveal_ = addChild(makeRef<PartReveal>(part, setup.rare, std::move(events)), kRevealZ);
}

void ShopScene::closeItemPopup() {
    if (reveal_) reveal_->removeFromParent();
}

void ShopScene::setComplete(int number) {
    const ShopSetCompleteTable::Row* set = ShopSetCompleteTable::find(number);
    // Ends quietly for a number without a row.
    if (set == nullptr) return;
    const auto popup = CustomPopup::create();
    popup->setDelegate(this);
    popup->avatarPopupShow(LocalizedString(set->nameKey, set->name), set->outfit, set->weapon);
}

void ShopScene::startTutorial(std::string_view script) {
    topbar_->setTopbarTouchEnable(false);
    chat_ = addChild(makeRef<ChatDialog>(script, this), kChatZ);
}

void ShopScene::OnChatEvent(const std::string& scriptName, int /*lineIndex*/, bool isLast) {
    if (!isLast) return;
    if (chat_) chat_->endScript();
    // The script before the purchase leaves the top bar locked and goes on to the touch guide;
    // after any other script the bar is released.
    topbar_->setTopbarTouchEnable(scriptName != kScriptBeforePurchase);
    if (scriptName != kScriptBeforePurchase) return;
    Layer& guide = ChatDialog::setTouchGuide({460, 404, 136, 68}, *this, {}, false, kTouchGuideZ, true);
    // 528 is the middle of the guided area: 460 plus half of 136.
    ChatDialog::createTouchGuidePoint(guide, {528, 370});
}
