#pragma once

#include <string_view>

#include "widgets/dialog/SlideInWindow.h"

namespace engine {
class Sprite;
}

/// The lobby's settings: sound, push messages, the legal pages and the way to log out.
class SettingViewLayer : public SlideInWindow {
public:
    /// Posted by the logout button; the lobby answers it with its quit request.
    static constexpr std::string_view kShowQuit = "ShowQuit";

    SettingViewLayer();
    static engine::Ref<SettingViewLayer> create() { return engine::makeRef<SettingViewLayer>(); }

    void showAni() override;
    /// The lobby hands the key on, so that one press cannot both close the popup and ask to quit.
    void onBackKey() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void httpRequestListener(const ApiReply& reply) override;

private:
    void basicUiSetting();
    void optionSet();
    void menuCallbackView(int buttonTag);
    void press(engine::Node& control, std::string_view click);
    /// Acts on a control that has finished its bounce.
    void SelectCallback(int tag);
    void pressSoundSwitch();
    void pressPushSwitch();
    void logout();
    void requestPushSetting();
    void requestCheat();
    static void openWebViewPopup(std::string_view title, std::string_view url);

    bool soundOn_;
    bool pushOn_;
    bool isClosing_ = false;
    bool isProgressPushSetting_ = false;
    engine::Ref<engine::Sprite> closeButton_;
    engine::Ref<engine::Sprite> soundSwitch_;
    engine::Ref<engine::Sprite> pushSwitch_;
    /// Invisible. It asks for free crosses, which only a server set up for developers grants.
    engine::Ref<engine::Sprite> hiddenButton_;
};
