/*
 * Shows the options as a full screen and answers touches by testing its sprites one after another.
 * A switch flips at once, while a button bounces first and then passes its tag to SelectCallback.
 * The log-out path goes from there to a popup, whose positive button comes back through the
 * delegate method and leads to the login scene.
 */
#include "account/settings/OptionScene.h"

#include <utility>

#include "account/settings/OptionControls.h"
#include "core/java/JavaBridge.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/input/TouchDispatcher.h"
#include "widgets/layout/Layout.h"

using namespace engine;
using namespace OptionControls;

namespace {

// The popup hands this index back to onClickPositiveButton, which tells the questions apart by it.
constexpr int kLogoutQuestion = 1;

}  // namespace

OptionScene::OptionScene() {
    basicUiSetting();
    enableTouch();
    setBackKeyEnabled(true);
}

Ref<Scene> OptionScene::scene() {
    return Scene::holding(create());
}

void OptionScene::basicUiSetting() {
    addSprite(*this, "ui_signup/bg.jpg", {.at = kScreenCenter, .scale = 2});
    addDialog(*this, 670);
    closeButton_ = &addCloseSprite(*this);
    optionSet();
}

void OptionScene::optionSet() {
    int row = 0;
    for (const Tag tag : {kSoundTag, kVibrationTag, kPushTag}) {
        // Only the sound has a state to start from; the other two switches begin as on each time
        // the screen is built.
        const bool on = tag != kSoundTag || SoundManager::isBgmOn();
        // The row is also the index into switches_, so the list of tags must not outgrow that
        // array of three.
        switches_[row] = {&addSwitchRow(*this, row, tag, on), on};
        ++row;
    }
    couponButton_ = &addSprite(*this, kButton, {.at = {360, 636}, .anchor = anchor::kTop, .z = 2, .tag = kCouponTag});
    addCaption(*couponButton_, LocalizedString("TEXT_EVENT_COUPON", "Event coupon"), {.at = {0, 4}, .size = 32});
}

void OptionScene::onExit() {
    TouchDispatcher::get().removeAllHandlers();
    Layer::onExit();
}

bool OptionScene::onTouchBegan(const Touch& touch) {
    // The exchange is reached only on a hit and returns the old value, so the first press passes
    // and later ones during the bounce do not. The flag is not reset, since the screen is being
    // left.
    if (isHit(*closeButton_, touch) && !std::exchange(busy_, true)) press(*closeButton_, sound::kDismiss);
    for (Switch& toggle : switches_) {
        if (isHit(*toggle.sprite, touch)) flip(toggle);
    }
    if (isHit(*couponButton_, touch)) press(*couponButton_, sound::kAccept);
    return true;
}

void OptionScene::press(Node& button, std::string_view click) {
    sound::play(click);
    // The tag is copied now, and the button is not needed when the callback runs.
    jellyBtn(button, [this, tag = button.tag()] { SelectCallback(tag); });
}

void OptionScene::flip(Switch& toggle) {
    sound::play("sound/ui/option_switch.mp3");
    toggle.on = !toggle.on;
    showSwitch(*toggle.sprite, toggle.on);
    if (toggle.sprite->tag() == kSoundTag) switchSound(toggle.on);
}

void OptionScene::SelectCallback(int tag) {
    if (tag == kCloseTag) goToBackPage();
    if (tag == kLogoutTag) createPopup(kLogoutQuestion, "로그아웃", "정말 로그아옷 하시겠습니까?", "확인", "취소");
}

// Leaves at once, as there is no bounce to wait for.
void OptionScene::onBackKey() {
    sound::play(sound::kDismiss);
    goToBackPage();
}

void OptionScene::goToBackPage() {
    SceneManager::getInstance().changeScene(SCENE_OPTION, SCENE_MAIN);
}

void OptionScene::createPopup(int index, std::string_view title, std::string_view message, std::string_view positive,
                              std::string_view negative) {
    CustomPopup::showBox({CustomPopupKind::TwoButtons, index, title, message, positive, negative}, this);
}

void OptionScene::onClickPositiveButton(CustomPopup* popup, int index) {
    // Any other index only closes the popup.
    if (index == kLogoutQuestion) facebookLogout();
    popup->dismiss();
}

void OptionScene::facebookLogout() {
    // The Java side is told to log out before the login scene is requested.
    JavaBridge::msgFunc(JavaCommandCode::FacebookLogout, "Facebook App Request");
    SceneManager::getInstance().changeScene(SCENE_OPTION, SCENE_LOGIN);
}
