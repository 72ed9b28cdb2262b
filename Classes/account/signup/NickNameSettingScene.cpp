/*
 * Takes a nickname from an edit box, checks it locally and sends it to the server. The reply
 * either leads to the login scene or shows a message and lets the player try again. The typed text
 * lives in nickname_: the box shows it during an edit and the label shows it otherwise.
 * acceptsPress_ gates the button; it goes off when a request leaves or the picker opens, and comes
 * back through a refusal, a network error or an Uncovered message.
 */
#include "account/signup/NickNameSettingScene.h"

#include "account/login/LoginScene.h"
#include "core/app/AppManager.h"
#include "core/java/JavaBridge.h"
#include "core/player/StoreKeys.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/NineSlice.h"
#include "widgets/dialog/CommonDialog.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kMenuTag = 5;
// Higher than the menu (10), the edit box (11) and the name label (12), so the picker is drawn
// over all three.
constexpr int kPickerZ = 20;
// Used twice: for the first layout, and to bring the box back after openCountryPicker() has moved
// it away.
constexpr Vec2 kEditBoxAt{164, 755};
constexpr Size kEditBoxSize{418, 82};
constexpr float kNameSize = 30;
constexpr std::string_view kInputCompleteTimer = "nickNameInputComplete";
// Counted in characters, not bytes; see characterCount().
constexpr int kLongestName = 12;

// The reply statuses that get an answer of their own; any other is shown as a network error.
enum SignUpStatus { kSignedUp = 0, kNameTaken = 119, kNameRejected = 135 };

// Counts the bytes that start a UTF-8 character by skipping continuation bytes, whose top two bits
// are 10. "가a" has four bytes, two of them continuation bytes, so it counts as 2.
std::ptrdiff_t characterCount(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; });
}

// The store may still hold true for the league tutorials from an earlier account on this device,
// so both flags are written back to false before the scene changes.
void welcomeNewPlayer() {
    UserInfo::getInstance().setTutorialStep(UserInfo::kTutorialAfterSignUp);
    KeyValueStore::get().setBool(storeKey::kLeagueTutorialDone, false);
    KeyValueStore::get().setBool(storeKey::kLeagueOpenTutorialDone, false);
    SceneManager::getInstance().changeScene(SCENE_NICKNAME_SETTING, SCENE_LOGIN);
}

}  // namespace

NickNameSettingScene::NickNameSettingScene() {
    setBackKeyEnabled(true);
    enableTouch();
    initBg();
    initUI();
    // doMsgReceived() dereferences menu_ and editBox_, so initUI() must have filled both before
    // this subscription.
    TouchStatusNotification::observe(this, TouchStatusNotification::kLogin,
                                     [this](TouchStatus status) { doMsgReceived(status); });
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    ResourcesManager::getInstance().setRsourceListener(this);
}

Ref<Scene> NickNameSettingScene::scene() {
    auto scene = Scene::create();
    scene->setTag(LoginScene::kSceneTag);
    SceneManager::setLayer(scene->addChild(create()));
    return scene;
}

void NickNameSettingScene::initBg() {
    addSprite(*this, "ui_signup/bg.jpg", {.at = kScreenCenter, .scale = 2});
}

void NickNameSettingScene::initUI() {
    addChild(CommonDialog::create(616, 792, 209, CommonDialogTitleStyle::Normal,
                                  LocalizedString("TEXT_SIGNUP", "Sign up"), true),
             1);
    addSprite(*this, "ui_signup/onlookers.png", {.at = {360, 665}, .z = 2});

    // Kept in a member because doMsgReceived() has to switch the menu's touches separately from
    // the layer's.
    menu_ = &addMenu(*this, {.z = 10, .tag = kMenuTag});
    addButton(*menu_, pressable("ui_common/common_ui_big_btn_confirm"),
              [this](MenuItem& button) { menuCallbackFinish(button.tag()); },
              {.at = {360, 564},
               .z = 1,
               .tag = kConfirmTag,
               .pressedScale = 1.1F,
               .caption = LocalizedString("TEXT_COMMON_CONFIRM", "Confirm"),
               .captionSize = 36});
    addNameBox();
}

// The label lies over the box, one step higher in z and in the same text size, so the name seems
// to stay in the box after an edit although the box itself is then empty.
void NickNameSettingScene::addNameBox() {
    const auto field = NineSlice::create("ui_signup/input_box.png", {3, 3, 4, 4});
    editBox_ = &addNode(*this, makeRef<EditBox>(kEditBoxSize, field, kGameFont, kNameSize),
                        {.at = kEditBoxAt, .anchor = anchor::kTopLeft, .z = 11});
    editBox_->setTextColor(kWhite);
    editBox_->setEvents({.began = [this] { editingBegan(); },
                         .changed = [this](const std::string& text) { nickname_ = text; },
                         .returned = [this] { editingReturned(); }});
    showPlaceholder(true);
    nameLabel_ = &addLabel(*this, "",
                           {.at = {169, 753},
                            .anchor = anchor::kTopLeft,
                            .z = 12,
                            .size = kNameSize,
                            .box = {414, 78},
                            .align = HAlign::Left});
}

// Undoes editingReturned(): the label is cleared so that the name is not drawn twice, and the
// emptied box gets the text back to go on from.
void NickNameSettingScene::editingBegan() {
    // Left pending, it would empty the box in the middle of this edit.
    unschedule(kInputCompleteTimer);
    nameLabel_->setText("");
    editBox_->setText(nickname_);
}

// The text must be copied before the box is emptied. The label takes it over a tenth of a second
// later, unless a new edit starts first and cancels the timer.
void NickNameSettingScene::editingReturned() {
    nickname_ = editBox_->text();
    editBox_->setText("");
    scheduleOnce(kInputCompleteTimer, 0.1F, [this] { nickNameInputComplete(); });
}

// The box is empty by now, so its placeholder would show through behind the label; it stays only
// when there is no name.
void NickNameSettingScene::nickNameInputComplete() {
    nameLabel_->setText(nickname_);
    showPlaceholder(nickname_.empty());
}

void NickNameSettingScene::showPlaceholder(bool shown) {
    editBox_->setPlaceholder(shown ? LocalizedString("TEXT_NICKNAME", "Username") : "", {166, 166, 166});
}

// A Covered message only switches touches off. Uncovered also accepts presses again and puts the
// box back, which completes what openCountryPicker() began.
void NickNameSettingScene::doMsgReceived(TouchStatus status) {
    const bool uncovered = status == TouchStatus::Uncovered;
    setTouchEnabled(uncovered);
    menu_->setTouchEnabled(uncovered);
    if (!uncovered) return;
    acceptsPress_ = true;
    editBox_->setPosition(kEditBoxAt);
}

// A press that arrives while the gate is off is dropped before the sound, so the player hears
// nothing for it.
void NickNameSettingScene::menuCallbackFinish(int buttonTag) {
    if (!acceptsPress_) return;
    sound::play(sound::kAccept);
    if (buttonTag == kConfirmTag) signUp();
    if (buttonTag == kCountryTag) openCountryPicker();
}

// Nothing here restores the gate or the box. That happens when the picker closes and posts
// Uncovered, whether a country was chosen or not.
void NickNameSettingScene::openCountryPicker() {
    acceptsPress_ = false;
    editBox_->setPosition({0, -500});
    addChild(makeRef<SelectCountryView>(), kPickerZ)->setDelegate(this);
}

void NickNameSettingScene::onClickCountryButton(SelectCountryView* /*view*/, CountryContent* content) {
    // Copies the text, since the row belongs to the picker, which closes right after this call.
    countryCode_ = content->getCountryCode();
}

// Both checks run before anything is sent. Twelve Hangul syllables take 36 bytes yet pass, while
// thirteen Latin letters are refused.
void NickNameSettingScene::signUp() {
    if (nickname_.empty()) return refuse(LocalizedString("TEXT_EMPTY_NAME", "Please enter a username."));
    if (characterCount(nickname_) > kLongestName) {
        return refuse(LocalizedString("TEXT_ERROR_NICKNAME_LENGTH", "A nickname is 12 characters."));
    }
    RequestParams params{{"name", AppManager::getUrlEncode(nickname_)},
                         {"country_code", "CN"},
                         {"device_type", "A"},
                         {"device_id", "diviceTest"}};
    // Without a language from the bridge the parameter is left out altogether.
    if (const auto language = JavaBridge::getLanguageCode()) params["language"] = *language;
    // Stops a second press from sending a second request while the first is open. Each failing
    // branch of httpRequestListener() turns it on again; success leaves the scene instead.
    acceptsPress_ = false;
    ServerRequest::getInstance().request(this, api::kUserUpdateUser, std::move(params));
}

void NickNameSettingScene::refuse(std::string_view message) {
    CustomPopup::showNotice(message);
    acceptsPress_ = true;
}

void NickNameSettingScene::httpRequestListener(const ApiReply& reply) {
    // Replies to other requests must not touch the gate, so they are dropped first.
    if (!reply.is(api::kUserUpdateUser)) return;
    switch (reply.status()) {
        case kSignedUp: return welcomeNewPlayer();
        case kNameTaken: return refuse(LocalizedString("TEXT_EXIST_NAME", "Username is already taken."));
        case kNameRejected: return refuse(LocalizedString("TEXT_NAME_WRONG_WORD", "부적절한 단어가 포함되어 있습니다"));
        default: CustomPopup::showNetworkError(); acceptsPress_ = true;
    }
}

// The constructor made this scene the manager's listener, so the end of this loading arrives at
// endLoadingListener(), which opens the main scene and not the login.
void NickNameSettingScene::loadingResource() {
    scheduleOnce("loadingResource", 0.2F, [] { ResourcesManager::getInstance().preLoadGameSceneResource(); });
}

void NickNameSettingScene::endLoadingListener(int /*loadedCount*/) {
    SceneManager::getInstance().changeScene(SCENE_NICKNAME_SETTING, SCENE_MAIN);
}

void NickNameSettingScene::onBackKey() {
    for (const auto key : {storeKey::kUserId, storeKey::kUserType, storeKey::kGuestId}) {
        KeyValueStore::get().setString(key, "");
    }
    Director::get().end();
}
