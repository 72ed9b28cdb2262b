/*
 * Runs the request cycle that the rankings have in common. A request switches the popup's touches
 * off and posts behind a spinner; the callback decides when they come back on. For a profile that
 * is when the profile popup closes and reports to this popup as its delegate, or at once if the
 * reply was not good.
 */
#include "online/league/RankingPopup.h"

#include "engine/ui/ScrollView.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/popup/Spinner.h"

using namespace engine;

void RankingPopup::showAni() {
    motion::dropIn(*this);
}

void RankingPopup::setEnableTouchEvent(bool enabled) {
    // Only direct children are switched. The list inside a profile popup lies deeper, so it keeps
    // scrolling while this popup is off.
    for (const Ref<Node>& child : children()) {
        if (auto* menu = dynamic_cast<Menu*>(child.get())) menu->setEnabled(enabled);
        if (auto* list = dynamic_cast<ScrollView*>(child.get())) list->setTouchEnabled(enabled);
    }
}

void RankingPopup::request(const Endpoint& endpoint, RequestParams params, ServerRequest::Callback answered) {
    setEnableTouchEvent(false);
    postBehindSpinner(this, endpoint, std::move(params), std::move(answered));
}

void RankingPopup::requestGetUserInfo(int userSeq, const std::string& name, int rank, int rankChange) {
    if (userSeq == 0) return;
    request(api::kUserSelectTargetInfo, {{"target_seq", std::to_string(userSeq)}}, [=, this](const ApiReply& reply) {
        if (reply.ok()) {
            // Touches stay off on this path, because the profile now lies on top and claims none
            // itself.
            PlayerProfilePopup::open(*this, this, PlayerProfilePopup::readPlayer(reply, name, userSeq), rank,
                                     rankChange);
            return;
        }
        setEnableTouchEvent(true);
        // A reply that was parsed but refused shows no message from here; the rows merely react
        // again.
        if (!reply.parsed()) CustomPopup::showNetworkError();
    });
}

Node& RankingPopup::addTab(Vec2 foot, int tag, const std::string& caption, std::function<void()> choose) {
    constexpr int kIdleOpacity = 150;
    Node& off = addButton(*this, "ui_contest_popup/contest_popup_tab_off.png", std::move(choose),
                          {.at = foot, .anchor = anchor::kBottom, .z = 1, .tag = tag});
    addCaption(off, caption, {.size = 34, .opacity = kIdleOpacity});
    // The selected picture stands 4 lower and one z higher, so it covers the idle tab while it is
    // visible.
    Sprite& on = addSprite(*this, "ui_contest_popup/contest_popup_tab_on.png",
                           {.at = foot - Vec2{0, 4}, .anchor = anchor::kBottom, .z = 2});
    addCaption(on, caption, {.size = 34});
    return on;
}
