/*
 * A set of independent helpers for text, sprite size and position, time, particles and the Android
 * gallery. The positioning helpers take y downwards from the top and turn it into the engine's
 * upward y. The gallery helpers pass their argument straight on to a Java class and return
 * nothing.
 */
#include "core/app/AppManager.h"

#include <fmt/format.h>

#include "core/java/JavaBridge.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr int kParticleTag = 200;
constexpr int kParticleZ = 10;
constexpr std::string_view kGalleryClass = "com/Valdrin/gallery/ImageHelper";

// Spelled out in ASCII ranges, so the result does not depend on the locale as std::isalnum would.
bool isAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void place(Node& node, Vec2 anchor, Vec2 position) {
    node.setAnchor(anchor);
    node.setPosition(position);
}

}  // namespace

std::string AppManager::getUrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isAsciiLetterOrDigit(c)) {
            encoded += c;
        } else {
            // Everything else is escaped byte by byte, "-", "_" and "." included: a space becomes
            // %20, and "é" in UTF-8 becomes %C3%A9. Without the cast, a byte above 127 would count
            // as negative where char is signed.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string AppManager::intToString(int number) {
    return std::to_string(number);
}

std::string AppManager::longToString(long number) {
    return std::to_string(number);
}

std::string AppManager::floatToString(float number) {
    // Six significant digits, without trailing zeros: 2.50 gives "2.5", and 1234567 gives
    // "1.23457e+06".
    return fmt::format("{:g}", number);
}

void AppManager::setSpriteSize(Node& sprite, int width, int height) {
    // A node without a size keeps its scale, since the division would give infinity. Otherwise a
    // picture 360 wide that should fill 720 gets a scale of 2, and height is scaled on its own, so
    // proportions may change.
    if (sprite.width() == 0 || sprite.height() == 0) return;
    sprite.setScale(static_cast<float>(width) / sprite.width(), static_cast<float>(height) / sprite.height());
}

void AppManager::setSpriteSize(Node& sprite, int width, int height, int contentWidth, int contentHeight, float factorX,
                               float factorY) {
    // Whole-number division by zero is undefined, so the scale is left as it was.
    if (contentWidth == 0 || contentHeight == 0) return;
    const int across = width / contentWidth;
    const int up = height / contentHeight;
    sprite.setScale(static_cast<float>(across) * factorX, static_cast<float>(up) * factorY);
}

void AppManager::setPosition(Node& node, float x, float y) {
    // For a parent whose origin is its top edge: 30 down is y = -30.
    place(node, anchor::kTopLeft, {x, -y});
}

void AppManager::setPosition(Node& node, const Node& parent, float x, float y) {
    // For a parent whose origin is at the bottom: in one 1280 high, 100 down from the top is y =
    // 1180.
    place(node, anchor::kTopLeft, {x, parent.height() - y});
}

void AppManager::setPositionCenter(Node& node, float x, float y) {
    place(node, anchor::kCenter, {x, -y});
}

void AppManager::setPositionCenter(Node& node, const Node& parent, float x, float y) {
    place(node, anchor::kCenter, {x, parent.height() - y});
}

void AppManager::logInt(std::string_view text, int number) {
    engine::log("{}{}", text, number);
}

void AppManager::logFloat(std::string_view text, float number) {
    engine::log("{}{:f}", text, number);
}

std::tm AppManager::getLocalTime() {
    const std::time_t now = Clock::get().wallSeconds();
    std::tm local{};
    // Fills the caller's own struct, where localtime would share one static buffer between
    // threads.
    localtime_r(&now, &local);
    return local;
}

std::string AppManager::getCurrentTime() {
    const std::tm now = getLocalTime();
    // Not padded: five past nine and three seconds reads "9:5:3".
    return fmt::format("{}:{}:{}", now.tm_hour, now.tm_min, now.tm_sec);
}

void AppManager::showParticle(Node& layer, const Node& node) {
    showParticle(layer, node.boundingBox().center());
}

void AppManager::showParticle(Node& layer, Vec2 point) {
    // Keeps one effect per layer under this tag. The old one goes even when the new one cannot be
    // created.
    layer.removeChildByTag(kParticleTag);
    const auto particles = ParticleSystem::create("test2.plist");
    if (!particles) return;
    particles->setScale(3);
    particles->setPosition(point);
    layer.addChild(particles, kParticleZ, kParticleTag);
}

void AppManager::makeImageFolder(const std::string& folder) {
    // The Java method is found by its name at run time, so the text here must change together with
    // the Java class.
    JavaBridge::jniCommonVoidCall("makeImageFolder", kGalleryClass, {folder});
}

void AppManager::deleteImageFile(const std::string& path) {
    JavaBridge::jniCommonVoidCall("deleteImageFile", kGalleryClass, {path});
}

void AppManager::shareImage(const std::string& path) {
    JavaBridge::jniCommonVoidCall("shareImage", kGalleryClass, {path});
}

void AppManager::runMediaScanner(const std::string& path) {
    JavaBridge::jniCommonVoidCall("runMediaScanner", kGalleryClass, {path});
}
