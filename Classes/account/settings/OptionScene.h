#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Scene.h"
#include "widgets/popup/CustomPopup.h"

namespace engine {
class Sprite;
}

/// The options as a screen of their own. Only the sound switch and the way back have any effect.
class OptionScene : public engine::Layer, public CustomPopupDelegate {
public:
    /// The tag of a control that asks whether to log out; the layout has none.
    static constexpr int kLogoutTag = 12;

    OptionScene();
    static engine::Ref<OptionScene> create() { return engine::makeRef<OptionScene>(); }
    static engine::Ref<engine::Scene> scene();

    /// Acts on a control that has finished its bounce.
    void SelectCallback(int tag);
    static void goToBackPage();
    void createPopup(int index, std::string_view title, std::string_view message, std::string_view positive,
                     std::string_view negative);
    static void facebookLogout();

    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override;
    void onClickPositiveButton(CustomPopup* popup, int index) override;

private:
    struct Switch {
        engine::Ref<engine::Sprite> sprite;
        bool on = true;
    };

    void basicUiSetting();
    void optionSet();
    void press(engine::Node& button, std::string_view click);
    static void flip(Switch& toggle);

    engine::Ref<engine::Sprite> closeButton_;
    engine::Ref<engine::Sprite> couponButton_;
    /// Sound, vibration and notifications.
    std::array<Switch, 3> switches_;
    /// The close button has been pressed, and the screen is about to be left.
    bool busy_ = false;
};
