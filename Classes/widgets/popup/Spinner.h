#pragma once

#include "core/net/ServerRequest.h"
#include "engine/base/Weak.h"

class CustomPopup;

/// The loading spinner of one running request. It keeps touches from the screen beneath.
class Spinner {
public:
    void show();
    void dismiss();
    bool isShown() const { return static_cast<bool>(popup_); }

private:
    engine::Weak<CustomPopup> popup_;
};

/// Posts with the login token behind a spinner, which is gone by the time that `answered` runs.
void postBehindSpinner(const engine::Tracked* owner, const Endpoint& endpoint, RequestParams params,
                       ServerRequest::Callback answered);
