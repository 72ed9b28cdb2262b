/*
 * Keeps at most one progress popup for a request: show() does nothing while one is up, and
 * dismiss() may be called with none.
 */
#pragma once

#include "widgets/popup/CustomPopup.h"

/// The loading spinner of one running request.
class Spinner {
public:
    void show() {
        if (popup_) return;
        const auto popup = CustomPopup::create();
        popup->progressShow();
        popup_ = popup;
    }

    void dismiss() {
        if (popup_) popup_->progressDismiss();
        popup_.reset();
    }

    bool isShown() const { return static_cast<bool>(popup_); }

private:
    engine::Weak<CustomPopup> popup_;
};
