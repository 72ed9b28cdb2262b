#pragma once

#include <string_view>

class CustomPopupDelegate;

struct CaptionedQuestion {
    std::string_view title;
    std::string_view message;
    /// An empty caption keeps "Yes" and "No".
    std::string_view positive;
    std::string_view negative;
};

/// CustomPopup::showQuestion with words of the caller's own on the buttons.
void showCaptionedQuestion(CustomPopupDelegate& delegate, int index, const CaptionedQuestion& question);
