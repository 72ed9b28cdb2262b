#pragma once

#include <string_view>

#include "core/scene/SceneId.h"
#include "engine/scene/Layer.h"
#include "widgets/layout/TouchStatus.h"

namespace engine {
class Menu;
}

class LoseRecommendPopupDelegate : public virtual engine::Tracked {
public:
    /// The popup has closed, or is leaving for another screen; the number is always 0.
    virtual void onClickLoseRecommendPopupBackButton(int) = 0;
};

/// Covers the result of a lost battle with three ways to get stronger. It slides in by itself.
class LoseRecommendPopup : public engine::Layer {
public:
    LoseRecommendPopup();
    static engine::Ref<LoseRecommendPopup> create() { return engine::makeRef<LoseRecommendPopup>(); }

    void setLoseRecommendPopupDelegateDelegate(LoseRecommendPopupDelegate* delegate) { delegate_ = delegate; }
    void close();
    static void openWebViewPopup(std::string_view title, std::string_view url);

private:
    void initUI();
    void leaveFor(SceneId screen);
    void openPackageStore();
    void doMsgReceived(TouchStatus status);
    void signOff();

    engine::Weak<LoseRecommendPopupDelegate> delegate_;
    engine::Ref<engine::Menu> menu_;
};
