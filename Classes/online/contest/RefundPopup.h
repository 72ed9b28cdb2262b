#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

class RefundPopupDelegate : public virtual engine::Tracked {
public:
    virtual void onClickRefundPopupBackButton(int index) = 0;
};

/// How much contest money the player can claim, and where.
class RefundPopup : public engine::Layer {
public:
    RefundPopup();
    static engine::Ref<RefundPopup> create() { return engine::makeRef<RefundPopup>(); }

    void setRefundPopupDelegateDelegate(RefundPopupDelegate* delegate) { delegate_ = delegate; }
    void showAni();
    void close();
    static void openWebViewPopup(std::string_view title, std::string_view url);

private:
    /// Gives the panel's bottom edge.
    float addCashPanel();
    void addMethodPanel(float top);

    engine::Weak<RefundPopupDelegate> delegate_;
};
