#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"

namespace engine {
class Node;
}

/// The launch flag, the device's window size, and small utilities that many screens share.
class AppManager : public engine::Singleton<AppManager> {
public:
    bool isAppLaunch() const { return appLaunch_; }
    void setAppLaunch(bool launched) { appLaunch_ = launched; }
    engine::Size getWindowSize() const { return engine::kScreenSize; }
    engine::Size getPhoneWindowSize() const { return phoneWindowSize_; }
    void setPhoneWindowSize(engine::Size size) { phoneWindowSize_ = size; }

    /// Percent-encodes every byte but digits and ASCII letters. Free text goes through this before it is sent.
    static std::string getUrlEncode(std::string_view text);
    static std::string intToString(int number);
    static std::string longToString(long number);
    /// Six significant digits.
    static std::string floatToString(float number);

    /// Scales the sprite so that it is drawn at this size.
    static void setSpriteSize(engine::Node& sprite, int width, int height);
    /// Scales by the whole number of times that the content fits the size, times the factors.
    static void setSpriteSize(engine::Node& sprite, int width, int height, int contentWidth, int contentHeight,
                              float factorX = 1, float factorY = 1);

    // These count y downwards: from 0, or from the parent's top edge.

    /// Places the node's top left corner.
    static void setPosition(engine::Node& node, float x, float y);
    static void setPosition(engine::Node& node, const engine::Node& parent, float x, float y);
    static void setPositionCenter(engine::Node& node, float x, float y);
    static void setPositionCenter(engine::Node& node, const engine::Node& parent, float x, float y);

    static void logInt(std::string_view text, int number);
    static void logFloat(std::string_view text, float number);
    static std::tm getLocalTime();
    /// "hour:minute:second", without leading zeros.
    static std::string getCurrentTime();

    /// Shows the test particles, replacing the last ones.
    static void showParticle(engine::Node& layer, const engine::Node& node);
    static void showParticle(engine::Node& layer, engine::Vec2 point);

    // The gallery app's helper class, on the Java side. Without that class these do nothing.

    static void makeImageFolder(const std::string& folder);
    static void deleteImageFile(const std::string& path);
    static void shareImage(const std::string& path);
    /// Has the device's gallery take notice of the file.
    static void runMediaScanner(const std::string& path);

private:
    engine::Size phoneWindowSize_;
    bool appLaunch_ = false;
};
