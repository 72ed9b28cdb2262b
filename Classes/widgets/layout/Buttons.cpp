/*
 * Builds menus and the buttons that stand in them. addButton creates the item, joins the click
 * sound to the callback, applies the options and caption, and finds or makes a menu to hold the
 * result. addCloseButton only fills in pictures and a pressed scale before taking the same path.
 */
#include "widgets/layout/Buttons.h"

#include "engine/actions/Actions.h"
#include "widgets/layout/UiSound.h"

using namespace engine;

namespace {

constexpr float kClosePressedScale = 1.1F;
constexpr float kCaptionShareOfWidth = 0.84F;
constexpr int kCaptionZ = 1;
/// A button stands on a dark foot, so the middle of its face is a little above its own.
constexpr Vec2 kFaceOffset{0, 5};

template <class MenuType>
MenuType& addMenuOf(Node& parent, const MenuOptions& options) {
    auto& menu = *parent.addChild(makeRef<MenuType>(), options.z, options.tag);
    menu.setPosition(options.at);
    return menu;
}

// The effect's name is copied into the closure because the view may not outlive the call, while
// the click comes later. With a sound but no callback, the click still sounds.
MenuItem::Callback withSound(std::string_view effect, MenuItem::Callback callback) {
    if (effect.empty()) return callback;
    return [effect = std::string(effect), callback = std::move(callback)](MenuItem& sender) {
        sound::play(effect);
        if (callback) callback(sender);
    };
}

}  // namespace

Menu& addMenu(Node& parent, const MenuOptions& options) {
    auto& menu = addMenuOf<Menu>(parent, options);
    menu.setTouchPriority(options.priority);
    return menu;
}

ScrollMenu& addScrollMenu(Node& parent, const MenuOptions& options) {
    // options.priority is not read on this path.
    return addMenuOf<ScrollMenu>(parent, options);
}

ButtonFaces pressable(std::string_view stem) {
    return {std::string(stem) + "_n.png", std::string(stem) + "_p.png"};
}

CustomMenuItem& addButton(Node& parent, const ButtonFaces& faces, OnClick onClick, const ButtonOptions& options) {
    auto button = CustomMenuItem::create(faces.normal, faces.pressed, {}, {}, {});
    // An empty item stands in when the pictures give none, so the code below and the caller have a
    // button to work with.
    if (!button) button = makeRef<CustomMenuItem>();

    button->setCallback(withSound(options.sound, std::move(onClick.callback)));
    button->setPosition(options.at);
    button->setAnchor(options.anchor);
    button->setScale(options.scale);
    button->setOpacity(options.opacity);
    button->setEnabled(options.enabled);
    button->setVisible(options.visible);
    // Both scales are absolute, not factors. A button of scale 0.8 with a pressed scale of 1.1
    // swells to 1.1 and goes back to 0.8, not to 1.
    if (options.pressedScale) {
        button->registerClickedAction(act::scaleTo(CustomMenuItem::kScaleSeconds, *options.pressedScale));
        button->registerUnClickedAction(act::scaleTo(CustomMenuItem::kScaleSeconds, options.scale));
    }
    if (!options.caption.empty())
        addCaption(*button, options.caption, {.at = kFaceOffset, .size = options.captionSize});

    // A new menu takes options.z so that the button sorts correctly among the parent's other
    // children, since the button's own z counts only inside its menu.
    Node& menu = dynamic_cast<Menu*>(&parent) != nullptr ? parent : addMenu(parent, {.z = options.z});
    return *menu.addChild(button, options.z, options.tag);
}

CustomMenuItem& addCloseButton(Node& parent, OnClick onClick, ButtonOptions options) {
    options.pressedScale = options.pressedScale.value_or(kClosePressedScale);
    return addButton(parent, pressable("ui_common/common_ui_close"), std::move(onClick), options);
}

Label& addCaption(Node& button, std::string_view text, LabelOptions options) {
    // Turns the offset from the centre into the button's coordinates: on a button of 200 by 80,
    // the face offset (0, 5) becomes (100, 45).
    options.at += button.contentSize().center();
    // Zero means unset for both z and fitWidth, so neither can be asked for as 0. A button 200
    // wide limits its caption to 168.
    if (options.z == 0) options.z = kCaptionZ;
    if (options.fitWidth == 0) options.fitWidth = button.width() * kCaptionShareOfWidth;
    return addLabel(button, text, options);
}
