#pragma once

#include "widgets/popup/CustomPopup.h"

class Json;

/// The notice that the game must be updated before it can go on.
class ForcedUpdate : public CustomPopupDelegate {
public:
    /// Shows it if the reply of a version check demands a version other than this one.
    void read(const Json& reply);
    /// Shows a popup that no button closes. An empty caption keeps "Yes" or "No".
    void createCustomPopup(CustomPopupKind kind, int index, std::string_view title, std::string_view message,
                           std::string_view positive = {}, std::string_view negative = {});

    void onClickConfirmButton(CustomPopup* /*popup*/, int /*index*/) override {}
    void onClickPositiveButton(CustomPopup* /*popup*/, int /*index*/) override {}
    void onClickNegativeButton(CustomPopup* /*popup*/, int /*index*/) override {}
};
