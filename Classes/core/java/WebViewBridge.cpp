#include "core/java/WebViewBridge.h"

#include <algorithm>

#include "core/app/Host.h"
#include "core/java/JavaBridge.h"

using namespace engine;

namespace {

void tellWebView(std::string method, java::Arguments arguments = {}) {
    JavaBridge::call({.className = "com/Valdrin/kestu/WebViewHelper",
                      .method = std::move(method),
                      .arguments = std::move(arguments),
                      .instanceGetter = "getInstance"});
}

}  // namespace

void WebViewBridge::showWebView(const std::string& address, float x, float y, float width, float height) {
    const Size frame = Host::getInstance().settings().frameSize;
    const float scale = std::min(frame.width / kScreenSize.width, frame.height / kScreenSize.height);
    if (scale <= 0) return;
    const Vec2 offset = frame.center() / scale - kScreenCenter;
    const float pointsPerPixel = kScreenSize.height / frame.height;
    const auto pixels = [pointsPerPixel](float points) { return static_cast<std::int32_t>(points / pointsPerPixel); };

    tellWebView("displayWebView", {pixels(x + offset.x), pixels(y + offset.y), pixels(width), pixels(height)});
    updateURL(address);
}

void WebViewBridge::updateURL(const std::string& address) {
    tellWebView("updateURL", {address});
}

void WebViewBridge::removeWebView() {
    tellWebView("removeWebView");
}
