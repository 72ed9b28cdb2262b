// The forms of CustomPopup that ask nothing: the toast and the spinners.

#include <algorithm>

#include "core/resources/ResourcesManager.h"
#include "engine/scene/Director.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/popup/PopupFrame.h"

using namespace engine;

namespace {

constexpr int kToastPanelTag = 103;
constexpr int kToastButtonTag = 102;
constexpr Vec2 kToastButtonAt{590, 110};

// Frames are counted row by row through `columns`: the search sheet's 12 frames in 5 columns fill
// two rows and leave two frames for a third.
FrameSheet spinnerSheet(std::string_view file, Size frame, int columns, int count) {
    return {ResourcesManager::setSprite(file, "ui_common"), frame, columns, count, 0.2F};
}

void addSearchSpinner(Node& parent, Vec2 at, int z) {
    addLoopingSprite(parent, spinnerSheet("common_ui_searching.png", {366, 313}, 5, 12),
                     {.at = at, .z = z, .scale = 0.5F});
}

}  // namespace

// Shows a text that fades away by itself or goes when its button is pressed. The panel starts
// without a size, because its height follows from the laid-out label.
void CustomPopup::toast(std::string_view text) {
    const auto popup = create();
    // Holds a plain pointer on purpose: the closure is stored in the popup's own button and
    // action, and a counted reference there would let the popup keep itself alive.
    const auto close = [toast = popup.get()] { toast->dismiss(); };
    popup->setNoBackdrop(true);
    popup->setContentSize({kScreenSize.width, 300});

    Node& panel = PopupFrame::add(*popup, {}, {360, 1060}, anchor::kCenter, 0);
    Label& label = addLabel(panel, text, {.size = 36, .box = {620, 0}});
    // Leaves 160 below the text for the button and 100 above it. A label 40 high gives a panel of
    // 300, with the label's centre at 180.
    panel.setContentSize({kScreenSize.width, label.height() + 260});
    label.setPosition({360, label.height() / 2 + 160});
    Menu& menu = addMenu(panel, {.z = 2, .priority = kToastTouchPriority});
    const auto& button = addButton(menu, pressable("ui_common/common_ui_btn_no"), close,
                                   {.at = kToastButtonAt, .z = 2, .tag = kToastButtonTag, .pressedScale = 1});
    addLabel(panel, LocalizedString("TEXT_COMMON_CONFIRM", "Confirm"),
             {.at = kToastButtonAt + Vec2{0, 5}, .z = 5, .size = 24, .fitWidth = button.width()});

    panel.setTag(kToastPanelTag);
    // Lets the label and the button fade with the panel; otherwise they would stand at full
    // strength while it is still transparent.
    panel.setCascade(true);
    panel.setOpacity(0);
    // The toast stays for 0.5 + 3 + 0.5 = 4 seconds unless the button dismisses it earlier.
    panel.runAction(act::sequence({act::fadeIn(0.5F), act::delay(3), act::fadeOut(0.5F), act::call(close)}));
    popup->setDrawLayer(screenLayer::kToast);
    popup->present();
}

// Fits the toasts now in the running scene into the strip between `y` and the top of the screen;
// one shown later starts at its usual place. `y` must lie below the top, or the scale drops to
// zero or less.
void CustomPopup::keepToastsAbove(float y) {
    const float room = kScreenSize.height - y;
    for (const auto& child : Director::get().runningScene()->children()) {
        // The cast comes first because a tag is just a number that other nodes may carry too.
        // Popups that are not toasts have no such panel and are passed over.
        Node* panel = dynamic_cast<CustomPopup*>(child.get()) != nullptr ? child->childByTag(kToastPanelTag) : nullptr;
        if (panel == nullptr) continue;
        // Shrinks but never enlarges: with a room of 300, a panel 400 high is scaled to 0.75 and
        // one 200 high stays at 1.
        panel->setScale(std::min(room / panel->height(), 1.0F));
        panel->setPositionY(y + room / 2);
    }
}

void CustomPopup::progressShow() {
    noBackdrop_ = false;
    swallowTouches();
    addLoopingSprite(*this, spinnerSheet("common_ui_loading.png", {175, 164}, 4, 4), {.at = kScreenCenter, .z = 1});
    present();
}

void CustomPopup::searchProgressShow() {
    noBackdrop_ = false;
    addSearchSpinner(*this, kScreenCenter, 1);
    present();
}

void CustomPopup::friendFightProgressShow(bool withCloseButton) {
    noBackdrop_ = false;
    Node& container = addGroup(*this);
    Node& frame = PopupFrame::addHanging(container, {600, 600}, 200);
    addSearchSpinner(frame, frame.contentSize().center(), 5);
    addLabel(frame, LocalizedString("TEXT_FRIEND_FIGHT_WAIT", "Waiting for opponent."),
             {.at = {300, 500}, .size = 36, .fitWidth = 500});
    // Placed in the container and not in the frame, so its position is counted from the
    // container's origin.
    if (withCloseButton) PopupFrame::addClose(container, {360, 440}, [this] { friendFightCancel(); });
    present();
}
