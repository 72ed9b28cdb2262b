// Everything that the library exports to Java. This is the only file of the game that sees JNI.

#include <jni.h>

#include <utility>

#include "core/app/SurfaceHost.h"
#include "core/java/NativeCallbacks.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "java/JniActivity.h"
#include "java/JniValues.h"

using namespace engine;

namespace {

// Java holds no handle to the game, so these two last from the library's loading to the end of the process.
JavaVM* javaVm = nullptr;
// Set by nativeConfigure, cleared by nativeOnDestroy and null outside that span. This pointer owns
// the object.
SurfaceHost* host = nullptr;

// The overload is picked by the static type of the JNI argument. In C++ a jstring also converts to
// jobject, but the exact match wins, so strings come here and other objects are taken for lists.
java::Value fromJava(JNIEnv* env, jstring text) {
    return java::toText(*env, text);
}

java::Value fromJava(JNIEnv* env, jobject list) {
    return java::toTexts(*env, list);
}

// A jboolean is an unsigned byte, which the integer template below does not accept. The comparison
// yields a real bool, the one type that a callback with a bool parameter reads.
java::Value fromJava(JNIEnv* /*env*/, jboolean flag) {
    return flag == JNI_TRUE;
}

// Keeps the width: a jint stays 32 bits and a jlong 64, and NativeCallbacks::read() tells the two
// apart.
template <std::signed_integral Number>
java::Value fromJava(JNIEnv* /*env*/, Number number) {
    return number;
}

// Converts the arguments in order and runs the callback by name. The engine is checked first,
// because callbacks use its services. The outcome is dropped here, since invoke() logs a refusal
// itself. With no arguments `env` goes unread, hence the attribute.
template <class... Arguments>
void forward(std::string_view callback, [[maybe_unused]] JNIEnv* env, Arguments... arguments) {
    if (!Engine::exists()) return engine::log("{} came while the game was not running", callback);
    NativeCallbacks::getInstance().invoke(callback, {fromJava(env, arguments)...});
}

// When this is true, the exports below may dereference `host` and use the engine's singletons.
// They test it first, as Java may call before the game is up or after it has ended.
bool isRunning() {
    return host != nullptr && Engine::exists();
}

}  // namespace

// The two macros only spell the standard JNI names.
#define RENDERER(name) JNICALL Java_com_Valdrin_kestu_GameRenderer_##name
// This macro fixes the void return type, while the one above leaves it open because nativeRender
// and nativeWantsText return a jboolean. Java finds these functions by symbol, so renaming the
// package, class or method on one side alone breaks the link.
#define ACTIVITY(name) JNIEXPORT void JNICALL Java_com_Valdrin_kestu_Quibblecrest_##name

extern "C" {

// The VM calls this while it loads the library, before any other export can run. nativeConfigure
// relies on the pointer kept here, and the returned number is the JNI version that the game needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    javaVm = vm;
    return java::JniActivity::kVersion;
}

// The static methods of the renderer. Java calls all of them, and the callbacks below, on the thread that draws.

/// Comes first, with what the deployment decides.
JNIEXPORT void RENDERER(nativeConfigure)(JNIEnv* env, jclass, jstring assetFolder, jstring writableFolder,
                                         jstring serverUrl, jstring photonAppId, jstring photonAppVersion,
                                         jstring nameServer) {
    // A second call is ignored and the first settings stay. After nativeOnDestroy the pointer is
    // null again, so a new call builds a new host.
    if (host != nullptr) return;
    const auto text = [env](jstring value) { return java::toText(*env, value); };
    host = new SurfaceHost({.assetFolder = text(assetFolder), .writableFolder = text(writableFolder), .sound = true},
                           {.serverUrl = text(serverUrl),
                            .photonAppId = text(photonAppId),
                            .photonAppVersion = text(photonAppVersion),
                            .nameServer = text(nameServer)},
                           std::make_unique<java::JniActivity>(*javaVm));
}

// Tests `host` alone rather than isRunning(), so it also works while no engine exists.
JNIEXPORT void RENDERER(nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    if (host == nullptr) return engine::log("nativeInit came before nativeConfigure");
    host->surfaceCreated({width, height});
}

/// One frame. False once the game has ended, upon which the activity finishes.
JNIEXPORT jboolean RENDERER(nativeRender)(JNIEnv*, jclass) {
    // The && binds before the ?:, so a frame is drawn only while running. False also comes back
    // when isRunning() fails, so a call before nativeConfigure reads as the end of the game.
    return isRunning() && host->renderFrame() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void RENDERER(nativeOnPause)(JNIEnv*, jclass) {
    if (isRunning()) host->pause();
}

JNIEXPORT void RENDERER(nativeOnResume)(JNIEnv*, jclass) {
    if (isRunning()) host->resume();
}

// The pointer is cleared before the destructor starts, so isRunning() is already false during
// teardown. A repeated call deletes null, which does nothing.
JNIEXPORT void RENDERER(nativeOnDestroy)(JNIEnv*, jclass) {
    delete std::exchange(host, nullptr);
}

// Touches arrive in surface coordinates and toDesign() maps them to the game's own. Began, moved
// and ended must share this mapping, or one drag would mix two coordinate systems.
JNIEXPORT void RENDERER(nativeTouchBegan)(JNIEnv*, jclass, jfloat x, jfloat y) {
    if (isRunning()) TouchDispatcher::get().touchBegan(host->toDesign({x, y}));
}

JNIEXPORT void RENDERER(nativeTouchMoved)(JNIEnv*, jclass, jfloat x, jfloat y) {
    if (isRunning()) TouchDispatcher::get().touchMoved(host->toDesign({x, y}));
}

JNIEXPORT void RENDERER(nativeTouchEnded)(JNIEnv*, jclass, jfloat x, jfloat y) {
    if (isRunning()) TouchDispatcher::get().touchEnded(host->toDesign({x, y}));
}

JNIEXPORT void RENDERER(nativeTouchCancelled)(JNIEnv*, jclass) {
    if (isRunning()) TouchDispatcher::get().touchCancelled();
}

JNIEXPORT void RENDERER(nativeBackKey)(JNIEnv*, jclass) {
    if (isRunning()) Keyboard::get().pressBack();
}

/// Whether the soft keyboard should be showing.
JNIEXPORT jboolean RENDERER(nativeWantsText)(JNIEnv*, jclass) {
    // isRunning() comes first, so the keyboard is not asked for its focus once the engine is gone.
    return isRunning() && Keyboard::get().focus() != nullptr ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void RENDERER(nativeInsertText)(JNIEnv* env, jclass, jstring text) {
    if (isRunning()) Keyboard::get().typeText(java::toText(*env, text));
}

JNIEXPORT void RENDERER(nativeDeleteBackward)(JNIEnv*, jclass) {
    if (isRunning()) Keyboard::get().pressBackspace();
}

JNIEXPORT void RENDERER(nativeReturnKey)(JNIEnv*, jclass) {
    if (isRunning()) Keyboard::get().pressReturn();
}

// The native methods of the activity. What they do is in NativeCallbacks.
// clang-format off
ACTIVITY(receivePushFriendFight)(JNIEnv* env, jobject, jstring name, jstring unused, jstring seq) {
    // The string must equal the name given to NativeCallbacks::add(). The compiler cannot check
    // this; a mismatch shows up only in the log when Java calls.
    forward("receivePushFriendFight", env, name, unused, seq);
}
ACTIVITY(receivePushFriendFightReject)(JNIEnv* env, jobject) { forward("receivePushFriendFightReject", env); }
ACTIVITY(adsResult)(JNIEnv* env, jobject, jint result) { forward("adsResult", env, result); }
ACTIVITY(adNoCount)(JNIEnv* env, jobject) { forward("adNoCount", env); }
ACTIVITY(logout)(JNIEnv* env, jobject) { forward("logout", env); }

ACTIVITY(getTencentUserInfo)(JNIEnv* env, jobject, jstring a, jstring b, jstring c, jstring d, jstring e, jstring f,
                             jstring g, jstring h) {
    // The order is passed on untouched; the callback's parameter list gives each position its
    // meaning.
    forward("getTencentUserInfo", env, a, b, c, d, e, f, g, h);
}
ACTIVITY(get360UserInfo)(JNIEnv* env, jobject, jstring id, jstring key, jstring name) {
    forward("get360UserInfo", env, id, key, name);
}
ACTIVITY(completeBuyTencent)(JNIEnv* env, jobject) { forward("completeBuyTencent", env); }
ACTIVITY(failBuyTencent)(JNIEnv* env, jobject) { forward("failBuyTencent", env); }
ACTIVITY(completeBuy360)(JNIEnv* env, jobject) { forward("completeBuy360", env); }
ACTIVITY(failBuy360)(JNIEnv* env, jobject) { forward("failBuy360", env); }
ACTIVITY(completeBuyTest)(JNIEnv* env, jobject) { forward("completeBuyTest", env); }
ACTIVITY(failBuyTest)(JNIEnv* env, jobject) { forward("failBuyTest", env); }
ACTIVITY(checkPurchase)(JNIEnv* env, jobject, jstring chargeSeq, jstring productId, jstring token, jstring d,
                        jstring e) {
    // All five texts are forwarded, though the callback declares three. Surplus arguments are
    // ignored, whereas too few would be refused.
    forward("checkPurchase", env, chargeSeq, productId, token, d, e);
}
ACTIVITY(buyFail)(JNIEnv* env, jobject) { forward("buyFail", env); }

ACTIVITY(setAppVersion)(JNIEnv* env, jobject, jstring version, jstring wake) {
    forward("setAppVersion", env, version, wake);
}
ACTIVITY(checkSelfUpdateState)(JNIEnv* env, jobject, jstring state) { forward("checkSelfUpdateState", env, state); }
// Both counts arrive as 64-bit values, so the callback must take std::int64_t; an int parameter
// would be refused.
ACTIVITY(selfUpdateProgress)(JNIEnv* env, jobject, jlong done, jlong total) {
    forward("selfUpdateProgress", env, done, total);
}
ACTIVITY(selfUpdateComplete)(JNIEnv* env, jobject) { forward("selfUpdateComplete", env); }
// The spelling is part of the exported symbol and of the callback's name, so it can change only
// together with the Java method and the registration.
ACTIVITY(selfUpdateNomal)(JNIEnv* env, jobject, jstring text) { forward("selfUpdateNomal", env, text); }
ACTIVITY(selfUpdateNoUpdate)(JNIEnv* env, jobject) { forward("selfUpdateNoUpdate", env); }
ACTIVITY(selfUpdateFail)(JNIEnv* env, jobject) { forward("selfUpdateFail", env); }

ACTIVITY(checkPermissionComplete)(JNIEnv* env, jobject) { forward("checkPermissionComplete", env); }
ACTIVITY(loginTouchReset)(JNIEnv* env, jobject) { forward("loginTouchReset", env); }
ACTIVITY(loginTouchClose)(JNIEnv* env, jobject) { forward("loginTouchClose", env); }
ACTIVITY(initUI)(JNIEnv* env, jobject) { forward("initUI", env); }
ACTIVITY(loginFail)(JNIEnv* env, jobject) { forward("loginFail", env); }
// The logins differ in what they bring: an id alone for test and guest, two texts for 360, WeChat
// and Mi, three for QQ. A callback that declares more than its login sends is refused.
ACTIVITY(loginSuccessTest)(JNIEnv* env, jobject, jstring id) { forward("loginSuccessTest", env, id); }
ACTIVITY(loginSuccessGuest)(JNIEnv* env, jobject, jstring id) { forward("loginSuccessGuest", env, id); }
ACTIVITY(loginSuccess360)(JNIEnv* env, jobject, jstring id, jstring key) { forward("loginSuccess360", env, id, key); }
ACTIVITY(loginSuccessWeChat)(JNIEnv* env, jobject, jstring id, jstring key) {
    forward("loginSuccessWeChat", env, id, key);
}
ACTIVITY(loginSuccessQQ)(JNIEnv* env, jobject, jstring id, jstring key, jstring ip) {
    forward("loginSuccessQQ", env, id, key, ip);
}
ACTIVITY(loginSuccessMi)(JNIEnv* env, jobject, jstring id, jstring unused) {
    forward("loginSuccessMi", env, id, unused);
}

ACTIVITY(NativeMusicResume)(JNIEnv* env, jobject) { forward("NativeMusicResume", env); }
ACTIVITY(NativeMuteOff)(JNIEnv* env, jobject) { forward("NativeMuteOff", env); }
ACTIVITY(NativeMuteOn)(JNIEnv* env, jobject) { forward("NativeMuteOn", env); }
ACTIVITY(NativeQuitGame)(JNIEnv* env, jobject) { forward("NativeQuitGame", env); }
// The list is a plain jobject, so it takes the overload that reads a list of texts.
ACTIVITY(facebookFriendInfo)(JNIEnv* env, jobject, jobject list) { forward("facebookFriendInfo", env, list); }
// The flag reaches the callback as a bool; an int parameter there would not accept it.
ACTIVITY(checkFacebook)(JNIEnv* env, jobject, jboolean flag) { forward("checkFacebook", env, flag); }
// clang-format on

}  // extern "C"
