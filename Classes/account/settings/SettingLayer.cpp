/*
 * Builds one row of a settings list in its constructor: a panel, then a menu holding either a
 * captioned toggle or two buttons, chosen by the cell number. The setters only change the stored
 * values and do not rebuild the row.
 */
#include "account/settings/SettingLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/ui/MenuItemToggle.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

enum Tag { kPanelTag = 100, kBigPanelTag = 101, kCaptionTag = 200, kMenuTag = 400 };

constexpr int kCellCount = 6;
constexpr Vec2 kLeft{230, 50};
constexpr Vec2 kRight{500, 50};

void addToggle(Node& row, Menu& menu, std::string_view caption, Vec2 captionAt, int tag) {
    addSprite(row, caption, {.at = captionAt, .tag = kCaptionTag});
    const std::vector<Ref<Node>> faces{Sprite::create("btn_on.png"), Sprite::create("btn_off.png")};
    // The toggle keeps the caption's height but takes its x from kRight, so cell 1 has it at 500,
    // 320.
    addNode(menu, makeRef<MenuItemToggle>(faces, MenuItem::Callback{}), {.at = {kRight.x, captionAt.y}, .tag = tag});
}

}  // namespace

SettingLayer::SettingLayer(int cellNum, bool isSound) : cellNum_(cellNum), isSound_(isSound) {
    basicUiSetting();
    enableTouch();
}

void SettingLayer::basicUiSetting() {
    // After this check only 1 to 6 remain, so the default case below stands for cell 6 alone.
    if (!isSound_ || cellNum_ < 1 || cellNum_ > kCellCount) return;
    if (cellNum_ == 1) {
        // The first cell's panel is larger and centred higher, which is why its caption sits at
        // 320 and not at 50.
        addSprite(*this, "big_panel.png", {.at = {360, 190}, .tag = kBigPanelTag});
    } else {
        addSprite(*this, "setting_panel.png", {.at = {360, 50}, .tag = kPanelTag});
    }

    Menu& menu = addScrollMenu(*this, {.z = 1, .tag = kMenuTag});
    const auto addButtons = [&menu](std::string_view left, std::string_view right, int firstTag, Vec2 rightAt) {
        addButton(menu, left, {}, {.at = kLeft, .tag = firstTag});
        // The right button takes the next tag: cell 5 uses 305 and 306, and cell 6 goes on from
        // 307.
        addButton(menu, right, {}, {.at = rightAt, .tag = firstTag + 1});
    };
    switch (cellNum_) {
        case 1: return addToggle(*this, menu, "sound.png", {245, 320}, 300);
        case 2: return addToggle(*this, menu, "vibration.png", kLeft, 301);
        case 3: return addToggle(*this, menu, "push_noti.png", kLeft, 302);
        case 4: return addButtons("event_cupon.png", "event_cupon.png", 303, kRight);
        case 5: return addButtons("official_web.png", "customer_service.png", 305, kRight);
        default: return addButtons("daccount.png", "logout_facebook.png", 307, {510, 50});
    }
}

void SettingLayer::onExit() {
    TouchDispatcher::get().removeAllHandlers();
    Layer::onExit();
}
