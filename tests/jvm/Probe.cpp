// The native half of the boundary test: it stands where a screen would, and makes the context that Android would.

#include <fmt/format.h>
#include <jni.h>

#include <optional>

#include <limits>

#include "core/app/GameApp.h"
#include "core/java/JavaBridge.h"
#include "core/java/NativeCallbacks.h"
#include "core/java/NativeUtils.h"
#include "core/java/WebViewBridge.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// Holds one window at most, kept between the calls from Java that open and close it.
std::optional<Window> surface;

// Sends text back to Java as a toast command, which is how the native results below become visible
// on that side.
void report(const std::string& text) {
    JavaBridge::msgFunc(JavaCommandCode::ShowToast, text);
}

class Finger : public ColorLayer {
public:
    // The green here is the colour that isGreen looks for.
    Finger() : ColorLayer({0, 255, 0}) { enableTouch({.priority = std::numeric_limits<int>::min()}); }

    void onTouchEnded(const Touch& touch) override {
        report(fmt::format("{:.0f},{:.0f}", touch.location.x, touch.location.y));
    }
};

}  // namespace

extern "C" {

// The exported name spells out the Java package, class and method, so a change on either side has
// to be made on both.
JNIEXPORT void JNICALL Java_com_Valdrin_kestu_Probe_openSurface(JNIEnv*, jclass) {
    surface.emplace(WindowOptions{.offscreen = true});
}

JNIEXPORT void JNICALL Java_com_Valdrin_kestu_Probe_closeSurface(JNIEnv*, jclass) {
    surface.reset();
}

// Registers handlers that send back what they were given. The friends "a" and "b" come back as
// "a+b", progress 3 of 10 as "3/10". The push text is followed by its size in bytes, not letters,
// so a UTF-8 "é" counts as 2.
JNIEXPORT void JNICALL Java_com_Valdrin_kestu_Probe_echoCallbacks(JNIEnv*, jclass) {
    NotificationCenter::get().addObserver(&GameApp::getInstance(), "AndroidPush", [](const std::string& text) {
        report(fmt::format("{} in {} bytes", text, text.size()));
    });
    NativeCallbacks& callbacks = NativeCallbacks::getInstance();
    callbacks.add("facebookFriendInfo",
                  [](const std::vector<std::string>& list) { report(fmt::format("{}", fmt::join(list, "+"))); });
    callbacks.add("selfUpdateProgress",
                  [](std::int64_t done, std::int64_t total) { report(fmt::format("{}/{}", done, total)); });
    callbacks.add("checkFacebook", [](bool loggedIn) { report(loggedIn ? "in" : "out"); });
}

JNIEXPORT void JNICALL Java_com_Valdrin_kestu_Probe_callOut(JNIEnv*, jclass) {
    using namespace JavaBridge;
    // The score is larger than 32 bits can hold, so it arrives whole only if it travels as a long.
    NativeUtils::submitScore("board", 5'000'000'000);
    WebViewBridge::updateURL("page");
    // The last call names a class that does not exist, and an empty push ID is reported as "no
    // method". C++ leaves the order of these four calls open, so nothing may depend on it.
    report(fmt::format("{} {} {} {}", jniCommonIntCall("measure", kActivityClass, {std::string("four"), true}),
                       jniCommonFloatCall("volume", kActivityClass), getPushID().value_or("no method"),
                       jniCommonBoolCall("isSignedIn", "no/such/Class")));
}

JNIEXPORT void JNICALL Java_com_Valdrin_kestu_Probe_coverScreen(JNIEnv*, jclass) {
    Director::get().overlay().addChild(makeRef<Finger>());
}

JNIEXPORT jboolean JNICALL Java_com_Valdrin_kestu_Probe_isGreen(JNIEnv*, jclass) {
    const Image frame = Renderer::get().capture();
    // An empty capture counts as not green, which also keeps front() from being called on no
    // pixels. Only the first pixel is compared.
    return !frame.empty() && frame.pixels.front() == Color{0, 255, 0} ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
