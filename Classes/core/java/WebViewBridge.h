#pragma once

#include <string>

/// A web view that the Java side lays over the game. It is removed with this object.
class WebViewBridge {
public:
    WebViewBridge() = default;
    ~WebViewBridge() { removeWebView(); }
    WebViewBridge(const WebViewBridge&) = delete;
    WebViewBridge& operator=(const WebViewBridge&) = delete;

    /// The rectangle is in design points.
    static void showWebView(const std::string& address, float x, float y, float width, float height);
    static void updateURL(const std::string& address);
    static void removeWebView();
};
