/*
 * Offers the loser of a battle three ways onward: the upgrade screen, the chest store and the
 * package store. The first two change the scene through leaveFor, while the package store opens on
 * top of the popup and switches the menu off until a touch message says that it is uncovered.
 * Closing and leaving both pass through signOff, which ends the observing and tells the delegate.
 */
#include "battle/result/LoseRecommendPopup.h"

#include "battle/result/ResultPictures.h"
#include "core/java/JavaBridge.h"
#include "core/scene/SceneManager.h"
#include "engine/base/NotificationCenter.h"
#include "online/LoadBalancingListener.h"
#include "shop/popup/ShopPopup.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/PopupFrame.h"

using namespace engine;

namespace {

enum Tag { kCloseTag = 5, kUpgradeTag = 6, kChestStoreTag = 7, kPackageStoreTag = 8, kShopPopupTag = 999 };

constexpr Size kFrameSize{677, 1047};
// The frame is anchored by its bottom edge, so subtracting its height and 90 puts its top edge 90
// units below the top of the screen.
constexpr float kFrameBottom = kScreenSize.height - 90 - kFrameSize.height;
constexpr int kMenuPriority = -9999;
constexpr int kShopPopupZ = 28;

// The text is a child of the button and so moves and scales along with it. The tag also serves as
// the button's identity in the menu.
void addRecommendation(Menu& menu, Tag tag, std::string_view stem, float bottom, std::string_view text,
                       OnClick onClick) {
    Node& button = addButton(menu, pressable(resultPicture(stem)), std::move(onClick),
                             {.at = {360, bottom}, .anchor = anchor::kBottom, .z = 3, .tag = tag});
    addLabel(button, text,
             {.at = {60, 65}, .anchor = anchor::kLeft, .z = 2, .size = 36, .box = {400, 100}, .align = HAlign::Left})
        .setShadow({2, -3});
}

}  // namespace

LoseRecommendPopup::LoseRecommendPopup() {
    TouchStatusNotification::observe(this, TouchStatusNotification::kMain,
                                     [this](TouchStatus status) { doMsgReceived(status); });
    initUI();
}

void LoseRecommendPopup::initUI() {
    addFadingDim(*this, {.at = kScreenCenter}, kQuickDimSeconds);
    // Everything but the dim hangs on this group, so one action drops the whole panel in while the
    // dim fades in place.
    Node& panel = addGroup(*this, {.at = motion::kAboveScreen, .z = 1});
    motion::dropIn(panel);
    addHangingChain(panel, "custompopup_img/title_chain.png", {.at = {360, 1140}, .anchor = anchor::kBottom});
    PopupFrame::add(panel, kFrameSize, {360, kFrameBottom}, anchor::kBottom, 1);
    addLocalizedSprite(panel, "recommendpopup_bg.png", kResultFolder,
                       {.at = {356.5, kFrameBottom + 66}, .anchor = anchor::kBottom, .z = 2});

    menu_ = &addMenu(panel, {.z = 5, .priority = kMenuPriority});
    addRecommendation(*menu_, kUpgradeTag, "recommendpopup_inven", 540,
                      LocalizedString("TEXT_LOSE_RECOMMEND_INVEN", "Upgrade"),
                      [this] { leaveFor(SCENE_ZOMBIE_SETTING); });
    addRecommendation(*menu_, kChestStoreTag, "recommendpopup_shop", 400,
                      LocalizedString("TEXT_LOSE_RECOMMEND_SHOP", "Chest Store"), [this] { leaveFor(SCENE_SHOP); });
    addRecommendation(*menu_, kPackageStoreTag, "recommendpopup_package", 260,
                      LocalizedString("TEXT_LOSE_RECOMMEND_PACKAGE", "Package Store"), [this] { openPackageStore(); });
    motion::popInNow(addCloseButton(*menu_, [this] { close(); },
                                    {.at = {360, 106}, .z = 10, .tag = kCloseTag, .pressedScale = 1.2F}));
}

// The delegate is told first, while the popup still hangs in its parent; removal may drop the last
// reference to it, so it has to come last.
void LoseRecommendPopup::close() {
    signOff();
    removeFromParent();
}

void LoseRecommendPopup::leaveFor(SceneId screen) {
    // A second choice while the iris closes would leave twice.
    menu_->setEnabled(false);
    // Ends the observing too, so a late Uncovered message cannot switch the menu back on during
    // the change of scene.
    signOff();
    LoadBalancingListener::getInstance().setIsFriendFight(false);
    SceneManager::getInstance().changeScene(this, SCENE_GAME_RESULT, screen);
}

// The delegate is held weakly, so one that has gone is simply skipped. The result scene answers
// this call by showing its close button, also when the player is leaving for another screen.
void LoseRecommendPopup::signOff() {
    NotificationCenter::get().removeAllObservers(this);
    if (delegate_) delegate_->onClickLoseRecommendPopupBackButton(0);
}

void LoseRecommendPopup::openPackageStore() {
    addChild(ShopPopup::create(nullptr, ShopTab::Package), kShopPopupZ, kShopPopupTag)->showAni();
    // Keeps presses meant for the shop from reaching the buttons under it. doMsgReceived undoes
    // this.
    menu_->setEnabled(false);
}

// Other statuses are ignored, because openPackageStore and leaveFor have already switched the menu
// off themselves.
void LoseRecommendPopup::doMsgReceived(TouchStatus status) {
    if (status == TouchStatus::Uncovered) menu_->setEnabled(true);
}

void LoseRecommendPopup::openWebViewPopup(std::string_view title, std::string_view url) {
    JavaBridge::showWebPage(title, url);
}
