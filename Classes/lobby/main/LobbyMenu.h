#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Menu.h"

class CustomMenuItem;
class FreeChestButton;
struct ButtonFaces;
struct ButtonOptions;

/// The values are the buttons' tags.
enum class LobbyButton {
    Profile = 4,
    Missions = 6,
    Mail = 7,
    Shop = 8,
    Settings = 9,
    Equipment = 10,
    Arcade = 11,
    Versus = 12,
    Friends = 13,
    Fighter = 20,
    Packages = 21,
    Event = 22,
    FirstPurchase = 23,
    FreeChest = 5001,
};

/// The lobby's buttons and the marks on them. What a press does is the lobby's affair.
class LobbyMenu : public engine::Menu {
public:
    using OnPress = std::function<void(LobbyButton)>;

    explicit LobbyMenu(OnPress onPress);

    /// Empty for a button that is not reported.
    static std::string_view analyticsName(LobbyButton button);
    /// Whether the lobby plays the click for it; the others have a sound of their own, or none.
    static bool clicks(LobbyButton button);

    FreeChestButton& freeChest() const { return *freeChest_; }
    void showMissionMark(bool shown) { missionMark_->setVisible(shown); }
    void showMailMark(bool shown) { mailMark_->setVisible(shown); }
    void showPackageMark(bool shown) { packageMark_->setVisible(shown); }
    void unlockVersus() { versusLock_->setVisible(false); }
    void hideFirstPurchase();
    /// Sets the first-purchase button bouncing.
    void playAnimationPackageShop();

private:
    void addSideButtons();
    void addGraves();
    void addProfile();
    void addFighterArea();
    /// `topLeft` counts down from the top of the screen.
    CustomMenuItem& place(LobbyButton button, const ButtonFaces& faces, engine::Vec2 topLeft, ButtonOptions options);
    engine::MenuItem::Callback pressing(LobbyButton button);

    OnPress onPress_;
    engine::Ref<FreeChestButton> freeChest_;
    engine::Ref<engine::Node> missionMark_;
    engine::Ref<engine::Node> mailMark_;
    engine::Ref<engine::Node> packageMark_;
    engine::Ref<engine::Node> versusLock_;
};
