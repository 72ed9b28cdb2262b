#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/net/ServerRequest.h"
#include "engine/scene/Layer.h"
#include "widgets/layout/Buttons.h"
#include "widgets/layout/TouchStatus.h"

/// The base of the windows that open over a screen: missions, mail, settings, the shop and their like.
///
/// It darkens the screen, swallows its touches, tells it that it is covered and takes the general reply slot.
/// A window builds its contents in panel(); its opener adds it to the screen and calls showAni.
class SlideInWindow : public engine::Layer, public IHttpRequestListener {
public:
    static constexpr int kMenuTag = 5;

    /// Slides the panel in from above, then shows the close button.
    virtual void showAni();
    void showBackBtnAni();
    /// What the close button and the screen's back key do. An override ends by calling close.
    virtual void goToBackPage() { close(); }

    /// A window that sends nothing ignores what comes.
    void httpRequestListener(const ApiReply& /*reply*/) override {}

protected:
    /// `screens` are the touch-status notifications of the screens that the window can cover.
    explicit SlideInWindow(const std::vector<std::string_view>& screens = {});

    /// In screen coordinates once it has slid in.
    engine::Node& panel() const { return *panel_; }
    /// The panel's menu, above the rest of its contents.
    engine::Menu& menu() const { return *menu_; }
    engine::Node& backdrop() const { return *backdrop_; }

    /// Puts the close button into menu(), hidden until the panel has arrived. It sounds and calls goToBackPage.
    CustomMenuItem& addWindowCloseButton(engine::Vec2 center, int tag = engine::kNoTag);
    /// The same with another action.
    CustomMenuItem& addWindowCloseButton(OnClick onClick, const ButtonOptions& options);

    /// Takes the general reply slot back from a popup that held it.
    void takeReplies();
    /// Removes the window and tells the screens that they are uncovered.
    void close();

private:
    void tellScreens(TouchStatus status) const;

    std::vector<std::string> screens_;
    engine::Ref<engine::Node> backdrop_;
    engine::Ref<engine::Node> panel_;
    engine::Ref<engine::Menu> menu_;
    engine::Weak<engine::Node> closeButton_;
};
