/*
 * Builds the lobby's buttons and turns each press into a single onPress_ call that carries the
 * button's LobbyButton value. That value is also the button's tag, by which buttons that may not
 * exist are looked up later. The marks and the versus lock are built once, kept as references and
 * afterwards only shown or hidden. Which offers appear is decided from the player's state during
 * construction and is not worked out again here.
 */
#include "lobby/main/LobbyMenu.h"

#include "core/app/AppManager.h"
#include "core/player/UserInfo.h"
#include "core/resources/ResourcesManager.h"
#include "engine/actions/Actions.h"
#include "lobby/main/FreeChestButton.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kMissionMarkTag = 16;
constexpr int kMailMarkTag = 26;
constexpr int kPackageMarkTag = 36;
constexpr float kOfferScale = 0.85F;

int tagOf(LobbyButton button) {
    return static_cast<int>(button);
}

std::string worded(std::string_view file) {
    return ResourcesManager::setSprite(file, "ui_main_scene");
}

// Sits just inside the button's top right corner: on a button of 100 by 90 it lands at (86, 78).
// It starts hidden, until one of the show...Mark() calls reveals it.
Node& addMark(Node& button, int tag) {
    return addSprite(button, "ui_mission_scene/icon_new.png",
                     {.at = {button.width() - 14, button.height() - 12}, .z = 2, .tag = tag, .visible = false});
}

}  // namespace

LobbyMenu::LobbyMenu(OnPress onPress) : onPress_(std::move(onPress)) {
    setPosition({});
    addSideButtons();
    addGraves();
    addProfile();
    addFighterArea();
    freeChest_ =
        &addNode(*this, makeRef<FreeChestButton>(pressing(LobbyButton::FreeChest)),
                 {.at = {430, 1189}, .anchor = anchor::kTopLeft, .z = 2, .tag = tagOf(LobbyButton::FreeChest)});
}

MenuItem::Callback LobbyMenu::pressing(LobbyButton button) {
    // The callback holds the menu's address and looks up onPress_ only when pressed, so it is
    // valid only as long as the menu is.
    return [this, button](MenuItem&) { onPress_(button); };
}

CustomMenuItem& LobbyMenu::place(LobbyButton button, const ButtonFaces& faces, Vec2 topLeft, ButtonOptions options) {
    // Overwrites any tag the caller set, because childByTag() lookups depend on the tag being the
    // button's own value.
    options.tag = tagOf(button);
    CustomMenuItem& item = addButton(*this, {worded(faces.normal), worded(faces.pressed)}, pressing(button), options);
    AppManager::setPosition(item, *this, topLeft.x, topLeft.y);
    return item;
}

void LobbyMenu::addSideButtons() {
    const UserInfo& player = UserInfo::getInstance();
    const ButtonOptions tool{.pressedScale = 1.1F};
    const ButtonOptions offer{.scale = kOfferScale, .pressedScale = 1.1F};

    missionMark_ = &addMark(place(LobbyButton::Missions, pressable("btn_mission"), {28, 180}, tool), kMissionMarkTag);
    mailMark_ = &addMark(place(LobbyButton::Mail, pressable("btn_mail"), {28, 290}, tool), kMailMarkTag);
    place(LobbyButton::Shop, "btn_shop_n.png", {590, 240}, offer);
    packageMark_ =
        &addMark(place(LobbyButton::Packages, pressable("zombie_package_shop"), {590, 359}, offer), kPackageMarkTag);

    const bool hasEvent = player.isLimitedItemPackage();
    if (hasEvent) place(LobbyButton::Event, "btn_event_n.png", {590, 480}, offer);
    if (player.getIsBuyFirstCross()) {
        // The first-purchase button moves up into the event's slot when there is no event: its top
        // is at 605 with one and at 480 without, so the column has no gap.
        place(LobbyButton::FirstPurchase, "btn_limited_n.png", {590, hasEvent ? 605 : 480}, offer);
    }
    place(LobbyButton::Settings, pressable("btn_option"), {28, 410}, tool);
}

void LobbyMenu::addGraves() {
    const auto addGrave = [this](LobbyButton button, std::string_view stem, Vec2 topLeft) -> Node& {
        CustomMenuItem& grave = place(button, pressable(stem), topLeft, {.pressedScale = 0.95F});
        // The graves bring their own sound, which is why clicks() answers false for them.
        grave.setSoundName("sound/ui/button_grave.mp3");
        return grave;
    };
    addGrave(LobbyButton::Equipment, "btn_show_character", {235, 741});
    addGrave(LobbyButton::Arcade, "btn_single", {15, 865});
    Node& versus = addGrave(LobbyButton::Versus, "btn_vs", {218, 921});
    addGrave(LobbyButton::Friends, "btn_friends", {481, 865});

    // Visible from the start; the versus button shows as locked until unlockVersus() is called.
    versusLock_ = &addSprite(versus, "ui_main_scene/lock_vs_mode.png",
                             {.at = versus.contentSize().center() + Vec2{0, 30}, .z = 1});
}

void LobbyMenu::addProfile() {
    CustomMenuItem& plate =
        addButton(*this, worded("id_bg.png"), pressing(LobbyButton::Profile),
                  {.at = {0, 1190}, .anchor = anchor::kTopLeft, .tag = tagOf(LobbyButton::Profile)});
    NodeOptions icon{.at = {242, 2}, .anchor = anchor::kBottomLeft, .z = 1};
    plate.setWithNormalImage(&addSprite(plate, "ui_main_scene/icon_id_info_n.png", icon));
    // The same options serve both icons. The pressed one is added hidden, so the plate starts with
    // the normal icon alone.
    icon.visible = false;
    plate.setWithSelectedImage(&addSprite(plate, "ui_main_scene/icon_id_info_p.png", icon));
    plate.setWithImageEnable();

    // The width limit keeps a long name clear of the icon: it starts at 60 and may take 178,
    // ending at 238, while the icon begins at 242.
    addLabel(plate, UserInfo::getInstance().getUserIDInfo().nick_name,
             {.at = {60, plate.height() / 2}, .anchor = anchor::kLeft, .z = 1, .size = 28, .fitWidth = 178});
}

void LobbyMenu::addFighterArea() {
    const auto area = makeRef<MenuItem>(nullptr, nullptr, pressing(LobbyButton::Fighter));
    // The item has no pictures to take a size from, so the touch area is given by hand. From its
    // top left corner at (280, 990) it reaches down to (500, 600).
    area->setContentSize({220, 390});
    addNode(*this, area, {.at = {280, 990}, .anchor = anchor::kTopLeft, .tag = tagOf(LobbyButton::Fighter)});
}

void LobbyMenu::hideFirstPurchase() {
    // The button is built only for some players, so not finding it is normal.
    if (Node* button = childByTag(tagOf(LobbyButton::FirstPurchase))) button->setVisible(false);
}

void LobbyMenu::playAnimationPackageShop() {
    Node* button = childByTag(tagOf(LobbyButton::FirstPurchase));
    if (button == nullptr) return;

    // Clears a loop started earlier, so that calling this twice does not leave two loops pulling
    // at the scale.
    button->stopAllActions();
    button->runAction(act::repeatForever(act::sequence({
        act::eased(ease::exponentialOut, act::scaleTo(0.2F, 0.7225F, 0.9775F)),
        act::eased(ease::bounceOut, act::scaleTo(0.5F, kOfferScale)),
        act::delay(0.9F),
    })));
}

bool LobbyMenu::clicks(LobbyButton button) {
    // Relies on the order of the enum: the values up to Settings (9) are the profile, missions,
    // mail, shop and settings. The graves, the offers and the free chest lie above and are left
    // out, so a new button's number decides whether it clicks.
    return button == LobbyButton::Fighter || button <= LobbyButton::Settings;
}

std::string_view LobbyMenu::analyticsName(LobbyButton button) {
    switch (button) {
        case LobbyButton::Profile: return "user_info";
        case LobbyButton::Mail: return "message";
        case LobbyButton::Shop: return "shop";
        case LobbyButton::Settings: return "setting";
        case LobbyButton::Equipment: return "zombie_setting_button";
        case LobbyButton::Arcade: return "arcade_mode";
        case LobbyButton::Versus: return "versus_mode";
        case LobbyButton::Friends: return "friend_mode";
        case LobbyButton::Fighter: return "zombie_setting_character";
        case LobbyButton::Packages: return "package";
        case LobbyButton::Event: return "event";
        case LobbyButton::FirstPurchase: return "event_first";
        // Missions and the free chest end here and yield an empty name.
        default: return {};
    }
}
