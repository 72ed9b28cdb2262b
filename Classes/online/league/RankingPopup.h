#pragma once

#include <functional>
#include <string>

#include "core/net/ServerRequest.h"
#include "online/profile/PlayerProfilePopup.h"

/// What the full-screen rankings share: they wait for the server behind a spinner, and open players' profiles.
class RankingPopup : public engine::Layer, public PlayerProfilePopupDelegate {
public:
    void showAni();
    /// Of the popup's own menus and lists. They are off while it waits, and while another popup lies over it.
    void setEnableTouchEvent(bool enabled);
    void onClickPlayerProfilePopupBackButton(int /*index*/) override { setEnableTouchEvent(true); }

protected:
    static constexpr int kChildPopupZ = 1000;

    /// Posts with the login token. Touches are off, and stay so until `answered` turns them on.
    void request(const Endpoint& endpoint, RequestParams params, ServerRequest::Callback answered);
    /// Opens that player's profile. User 0, the separator's, is nobody.
    void requestGetUserInfo(int userSeq, const std::string& name, int rank, int rankChange = 0);
    /// A tab that stands on `foot`. Gives the picture of it selected, for the caller to show and hide.
    engine::Node& addTab(engine::Vec2 foot, int tag, const std::string& caption, std::function<void()> choose);
};
