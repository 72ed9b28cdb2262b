#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/net/ServerRequest.h"
#include "engine/scene/Layer.h"
#include "widgets/layout/ScreenLayers.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// A screen whose top bar popups may ask to be redrawn.
class ITopbarOwner : public virtual engine::Tracked {
public:
    virtual void topbarDataLoad() = 0;
};

/// The strip with the player's gold, crosses and hearts. It counts down to the next heart, and each of its three
/// panels opens the shop.
class TopbarLayer : public engine::Layer, public IHttpRequestListener {
public:
    /// An open shop is the bar's child with this tag.
    static constexpr int kShopTag = 6666;
    /// The children that hold the gold's and the crosses' digits, and the first of the hearts.
    static constexpr int kGoldNumberTag = 1000;
    static constexpr int kCrossNumberTag = 1001;
    static constexpr int kFirstHeartTag = 900;
    static constexpr int kHearts = 5;
    /// Posted when gold or hearts have changed behind a screen's back; the screen answers with dataLoad.
    static constexpr std::string_view kDataLoadNotification = "TopBarDataLoad";

    TopbarLayer();

    /// Redraws everything from the player's record.
    void dataLoad();
    /// Starts or stops the refill timer; call it when the heart count has changed.
    void checkHeart();
    /// Plays the spending of a heart, then calls `done`. Lower the count first.
    void useHeart(std::function<void()> done);

    /// Hangs a window, such as the shop or a package offer, from the bar. It draws with the screen, so that the strip
    /// lies over it while it reaches up, as over any popup.
    template <class Window>
    Window* addWindow(const engine::Ref<Window>& window, int z, int tag) {
        window->setDrawLayer(screenLayer::kScreen);
        return addChild(window, z, tag);
    }

    void setTopbarTouchEnable(bool enabled);
    /// The touch-status notification of the screen that owns the bar.
    void setObserverName(std::string_view name) { observerName_ = name; }
    const std::string& getObserverName() const { return observerName_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onExit() override;
    /// While a popup hangs over the screen, or a window reaches up to the strip, the strip lies over it, so that its
    /// chains and title do not cross the figures. A window hung from the bar stays with the screen.
    std::optional<int> drawLayer() const override;
    void httpRequestListener(const ApiReply& reply) override;

private:
    struct Panel {
        engine::Ref<engine::Node> background;
        engine::Ref<engine::Sprite> plus;
    };

    void basicUiSetting();
    void Timer();
    void setHeart();
    void showHeartMark();
    static void setImageNumberLabel(engine::Node& holder, std::string_view text, float right);
    void setPressed(std::optional<std::size_t> panel);
    bool pressedPanelHolds(const engine::Touch& touch) const;
    /// Panel k opens tab k: gold, crosses, hearts.
    void openShop(int tab);

    std::array<Panel, 3> panels_;
    std::array<engine::Ref<engine::Node>, kHearts> heartIcons_;
    engine::Ref<engine::Node> goldNumber_;
    engine::Ref<engine::Node> crossNumber_;
    engine::Ref<engine::Node> heartMark_;
    engine::Ref<engine::Label> timerLabel_;
    std::optional<std::size_t> pressed_;
    /// The countdown of the last refill step, for the log.
    int minutesShown_ = 0;
    int secondsShown_ = 0;
    std::string observerName_;
    bool buttonsEnabled_ = true;
};
