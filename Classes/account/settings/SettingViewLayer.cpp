/*
 * Runs the settings window that drops in over the current screen. Its sprites are tested in
 * onTouchBegan, while the page and log-out buttons are menu items that report to menuCallbackView.
 * The sound switch takes effect at once. The notification switch shows the wanted state, asks the
 * server, and is settled in httpRequestListener, which either keeps the change or puts the old
 * picture back.
 */
#include "account/settings/SettingViewLayer.h"

#include <utility>

#include "account/settings/OptionControls.h"
#include "core/java/JavaBridge.h"
#include "core/player/UserInfo.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "widgets/layout/Layout.h"

using namespace engine;
using namespace OptionControls;

namespace {

// The values 1 and 3 also occur among the tags of OptionControls. They do not clash, because these
// reach menuCallbackView and the sprites' tags reach SelectCallback.
enum ButtonTag { kPrivacyTag = 1, kTermsTag = 2, kLogoutTag = 3 };

constexpr Endpoint kPrivacyPage{"/privacy.do"};
constexpr Endpoint kTermsPage{"/terms.do"};

/// Also the title of the page that the button opens.
std::string captionOf(int buttonTag) {
    switch (buttonTag) {
        case kPrivacyTag: return LocalizedString("TEXT_PRIVACY_POLICY", "Privacy policy");
        case kTermsTag: return LocalizedString("TEXT_TERMS_OF_SERVICE", "Terms of service");
        default: return LocalizedString("TEXT_LOGOUT", "Logout");
    }
}

void playSwitchSound(bool on) {
    sound::play(on ? "sound/ui/option_switch_on.mp3" : "sound/ui/option_switch_off.mp3");
}

void takeCheatReply(const Json& reply) {
    UserInfo& player = UserInfo::getInstance();
    player.updateReward(reply);
    reply.read("normal_ticket", player.getUserGameInfo().nomalticket);
    reply.read("rare_ticket", player.getUserGameInfo().rareticket);
    CustomPopup::showNotice("[cheat] cross + 10000");
}

}  // namespace

// Both states are read before the body runs, since optionSet draws the switches from them. The
// notification flag comes from the player's record, which the login fills.
SettingViewLayer::SettingViewLayer()
    : SlideInWindow({TouchStatusNotification::kMain}),
      soundOn_(SoundManager::isBgmOn()),
      pushOn_(UserInfo::getInstance().getUserIDInfo().push_yn) {
    basicUiSetting();
    optionSet();
}

void SettingViewLayer::basicUiSetting() {
    addDialog(panel(), 790);
    closeButton_ = &addCloseSprite(panel());
    // Keeps the close button ready for its entrance, which showAni starts once the panel has
    // landed.
    motion::prepareForPopIn(*closeButton_);
}

void SettingViewLayer::optionSet() {
    soundSwitch_ = &addSwitchRow(panel(), 0, kSoundTag, soundOn_);
    pushSwitch_ = &addSwitchRow(panel(), 1, kPushTag, pushOn_);
    hiddenButton_ = &addSprite(panel(), kButton, {.at = {360, 600}, .z = 2, .tag = kCouponTag, .visible = false});

    // The first pair is spelled out to give the list its type, so that the others can be plain
    // braces. The buttons are 120 apart.
    for (const auto& [tag, y] : {std::pair(kPrivacyTag, 700), {kTermsTag, 580}, {kLogoutTag, 460}}) {
        addButton(menu(), pressable("ui_option_scene/option_button"),
                  [this](MenuItem& button) { menuCallbackView(button.tag()); },
                  {.at = {360, y}, .z = 2, .tag = tag, .caption = captionOf(tag), .captionSize = 32});
    }
}

void SettingViewLayer::menuCallbackView(int buttonTag) {
    engine::log("menuCallbackView : {}", buttonTag);
    if (buttonTag == kLogoutTag) return logout();
    // Log-out has already returned, so whatever is not the privacy button is the terms button. The
    // caption serves as the page's title.
    openWebViewPopup(captionOf(buttonTag), (buttonTag == kPrivacyTag ? kPrivacyPage : kTermsPage).url());
}

void SettingViewLayer::showAni() {
    motion::dropIn(panel(), [this] { closeButton_->runAction(motion::popIn()); });
}

void SettingViewLayer::onBackKey() {
    sound::play(sound::kDismiss);
    goToBackPage();
}

bool SettingViewLayer::onTouchBegan(const Touch& touch) {
    // Only the first hit gets through, so a second tap during the bounce does not close the window
    // twice.
    if (isHit(*closeButton_, touch) && !std::exchange(isClosing_, true)) press(*closeButton_, sound::kDismiss);
    if (isHit(*soundSwitch_, touch)) pressSoundSwitch();
    if (isHit(*pushSwitch_, touch)) pressPushSwitch();
    if (isHit(*hiddenButton_, touch)) press(*hiddenButton_, sound::kAccept);
    return true;
}

void SettingViewLayer::press(Node& control, std::string_view click) {
    sound::play(click);
    jellyBtn(control, [this, tag = control.tag()] { SelectCallback(tag); });
}

void SettingViewLayer::SelectCallback(int tag) {
    if (tag == kCloseTag) return goToBackPage();
    requestCheat();
    engine::log("이벤트 쿠폰");
}

// Flips the flag first and then works from the new value. Going from on to off, the click comes
// before switchSound; going from off to on, it comes after.
void SettingViewLayer::pressSoundSwitch() {
    soundOn_ = !soundOn_;
    // Either click is played while the effects are on, so that it is heard.
    if (!soundOn_) playSwitchSound(false);
    switchSound(soundOn_);
    if (soundOn_) playSwitchSound(true);
    showSwitch(*soundSwitch_, soundOn_);
}

void SettingViewLayer::pressPushSwitch() {
    engine::log("isProgressPushSetting : {:d}", isProgressPushSetting_);
    // A press while a request is still out ends here, before any sound or picture. The flag is
    // cleared when the reply arrives.
    if (std::exchange(isProgressPushSetting_, true)) return;
    playSwitchSound(!pushOn_);
    // Shows the new state in advance, but leaves pushOn_ alone until the server has agreed.
    showSwitch(*pushSwitch_, !pushOn_);
    requestPushSetting();
}

void SettingViewLayer::logout() {
    goToBackPage();
    // The window closes itself and only announces the wish to log out; whatever listens for
    // kShowQuit has to do the rest.
    NotificationCenter::get().post(kShowQuit);
}

void SettingViewLayer::openWebViewPopup(std::string_view title, std::string_view url) {
    engine::log("SettingViewLayer::openWebViewPopup : {}", url);
    JavaBridge::showWebPage(title, url);
}

void SettingViewLayer::requestPushSetting() {
    // Sends the wanted state, which is the opposite of the current one: with notifications on, "0"
    // goes out. This relies on pushOn_ not having been flipped yet.
    ServerRequest::getInstance().request(this, api::kUserUpdateUserPush, {{"push_yn", pushOn_ ? "0" : "1"}});
}

void SettingViewLayer::requestCheat() {
    ServerRequest::getInstance().request(this, api::kMobileCheat,
                                         {{"cash", "10000"}, {"rare_ticket", "10"}, {"state", "AP"}});
}

void SettingViewLayer::httpRequestListener(const ApiReply& reply) {
    // Replies to other requests are dropped before anything is logged or changed.
    if (!reply.is(api::kMobileCheat) && !reply.is(api::kUserUpdateUserPush)) return;
    engine::log("status : {}, data : {} \n", reply.status(), reply.json().toText());
    if (reply.is(api::kMobileCheat) && reply.ok()) takeCheatReply(reply.json());
    // The lobby sends to the same address when it is entered, and that reply must not flip the switch.
    if (!reply.is(api::kUserUpdateUserPush) || !std::exchange(isProgressPushSetting_, false)) return;
    // The waiting flag has been cleared by now for a success and a failure alike, so the switch
    // can be pressed again.
    if (reply.ok()) {
        pushOn_ = !pushOn_;
        // Copied to the player's record, so that the window starts from the right state when it is
        // next built.
        UserInfo::getInstance().getUserIDInfo().push_yn = pushOn_;
    }
    // Needed when the request failed. If the switch was on, the press has already drawn it as off;
    // pushOn_ is still true, so this draws it as on again. After a success it repeats the picture
    // already shown.
    showSwitch(*pushSwitch_, pushOn_);
}
