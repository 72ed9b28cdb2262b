// What each native method of the activity does. JniExports.cpp exports them under the same names.

#include <fmt/format.h>

#include "account/login/LoginCallbacks.h"
#include "core/app/GameApp.h"
#include "core/app/Notifications.h"
#include "core/java/NativeCallbacks.h"
#include "core/player/UserInfo.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/Audio.h"
#include "engine/scene/Director.h"
#include "shop/money/MoneyShopScene.h"

using namespace engine;

namespace {

using Text = const std::string&;

void post(std::string_view name, Text text = {}) {
    NotificationCenter::get().post(name, text);
}

// The callback takes no parameters, so extra arguments from Java do not make it refuse. It
// captures a view, not a copy, so the characters behind `name` must outlive the registration.
auto posting(std::string_view name) {
    return [name] { post(name); };
}

// One level serves music and effects alike, so NativeMuteOff puts both at kMusicVolume, whatever
// they were before NativeMuteOn.
void setVolumes(float volume) {
    Audio& audio = SoundManager::getInstance().getAudioEngine();
    audio.setMusicVolume(volume);
    audio.setEffectsVolume(volume);
}

void addAppCallbacks(NativeCallbacks& callbacks) {
    // The exit is reported before UserInfo::logout() runs. NativeQuitGame sends the same report
    // but then ends the director instead.
    callbacks.add("logout", [] {
        GameApp::up360UserInfo("exitServer");
        UserInfo::logout();
    });
    callbacks.add("NativeQuitGame", [] {
        GameApp::up360UserInfo("exitServer");
        Director::get().end();
    });
    callbacks.add("NativeMusicResume", [] { Audio::get().resumeMusic(); });
    callbacks.add("NativeMuteOff", [] { setVolumes(SoundManager::kMusicVolume); });
    callbacks.add("NativeMuteOn", [] { setVolumes(0); });
}

void addFriendCallbacks(NativeCallbacks& callbacks) {
    // The three texts travel as one, joined by colons. An empty middle text keeps its place:
    // "Ann", "" and "42" become "Ann::42".
    callbacks.add("receivePushFriendFight", [](Text name, Text unused, Text fightApplySeq) {
        post(notification::kAndroidPush, fmt::format("{}:{}:{}", name, unused, fightApplySeq));
    });
    callbacks.add("receivePushFriendFightReject", posting(notification::kAndroidFriendFightReject));
    callbacks.add("facebookFriendInfo", [](const std::vector<std::string>& friends) {
        for (Text entry : friends) logLine(entry);
    });
    callbacks.add("checkFacebook", [](bool loggedIn) {
        // With no running scene, kNoTag is logged in place of a tag.
        const Scene* running = Director::get().runningScene();
        log("Facebook login in scene {}: {}", running != nullptr ? running->tag() : kNoTag, loggedIn);
    });
}

void addPurchaseCallbacks(NativeCallbacks& callbacks) {
    // Any value but 0 counts as watched, so 1 and -1 both post.
    callbacks.add("adsResult", [](int watched) {
        if (watched != 0) post(notification::kAndroidAds);
    });
    // Its name in the log is all that comes of it.
    callbacks.add("adNoCount", [] {});

    // Java sends five arguments, of which these three are read. Without a current shop scene the
    // callback does nothing, and invoke() still answers Done.
    callbacks.add("checkPurchase", [](Text chargeSeq, Text productId, Text token) {
        if (MoneyShopScene* shop = MoneyShopScene::current()) shop->requestCash(chargeSeq, productId, token);
    });
    callbacks.add("buyFail", [] {
        if (MoneyShopScene* shop = MoneyShopScene::current()) shop->buyFail();
    });

    // The parameters follow Java's order, but the stored list does not: payKey arrives fifth and
    // is stored third, ahead of pf and pfKey. The data is stored before the post, so that a
    // listener finds it in place.
    callbacks.add("getTencentUserInfo", [](Text openId, Text openKey, Text pf, Text pfKey, Text payKey, Text loginKind,
                                           Text seventh, Text eighth) {
        UserInfo::getInstance().setTencentUserInfo({{openId, openKey, payKey, pf, pfKey, loginKind, seventh, eighth}});
        post(notification::kAndroidTencentUserInfo);
    });
    callbacks.add("get360UserInfo", [](Text openId, Text token, Text userName) {
        UserInfo::getInstance().set360UserInfo({{openId, token, userName}});
        post(notification::kAndroid360UserInfo);
    });

    callbacks.add("completeBuyTencent", posting(notification::kTencentBuyComplete));
    callbacks.add("failBuyTencent", posting(notification::kTencentBuyFail));
    callbacks.add("completeBuy360", posting(notification::k360BuyComplete));
    callbacks.add("failBuy360", posting(notification::k360BuyFail));
    callbacks.add("completeBuyTest", posting(notification::kTestBuyComplete));
    callbacks.add("failBuyTest", posting(notification::kTestBuyFail));
}

}  // namespace

// The four helpers fill the same map. Adding a name twice keeps just the later handler, so names
// must be unique across the groups.
NativeCallbacks::NativeCallbacks() {
    addAppCallbacks(*this);
    addLoginCallbacks(*this);
    addFriendCallbacks(*this);
    addPurchaseCallbacks(*this);
}
