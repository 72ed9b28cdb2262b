#pragma once

#include "widgets/popup/CustomPopup.h"

class Json;

/// The notice that the game must be updated before it can go on.
class ForcedUpdate : public CustomPopupDelegate {
public:
    /// Shows it if the reply of a version check demands a version other than this one.
    void read(const Json& reply);
    /// The notice stays.
    void onClickConfirmButton(CustomPopup* /*popup*/, int /*index*/) override {}
};
