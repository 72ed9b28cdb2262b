/*
 * Runs the friends window on one list of rows, requested when the window is built. The first two
 * tabs filter friendList_, the search tab shows matches from the server, and shownList_ holds what
 * the table draws. A row's button sends a request or starts a challenge, and a successful reply
 * edits the local rows instead of fetching the list again. Tabs, rows, search and the close button
 * refuse a touch while touchLock_ is set, so code that sets it must leave a callback that frees
 * it.
 */
#include "online/friends/FriendScene.h"

#include <algorithm>
#include <utility>

#include "core/app/AppManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/TableView.h"
#include "online/LoadBalancingListener.h"
#include "online/friends/FriendChallenge.h"
#include "online/friends/FriendSearchBar.h"
#include "widgets/dialog/DialogParts.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kTabMenuTag = 500;
constexpr int kCloseTag = 0;
// Marks the notice about an empty name, so that confirming it frees the lock and keeps the window
// open.
constexpr int kEmptySearchIndex = 1001;
constexpr int kNoFriendsStatus = 205;
constexpr Size kTabSize{196, 116};
constexpr int kIdleTabOpacity = 128;
constexpr Size kListView{538, 835};
constexpr Size kSearchView{538, 722};
/// Removing a row further down than this keeps the list where it was scrolled to.
constexpr int kLastRowOfFirstPage = 4;

Ref<Node> tabFace(std::string_view path) {
    const auto face = NineSlice::create(path);
    if (face) face->setContentSize(kTabSize);
    return face;
}

}  // namespace

// The receiver in place at this moment is kept in the initialiser, because onEnter later puts the
// challenge there and goToBackPage must restore the old one.
FriendScene::FriendScene()
    : SlideInWindow({TouchStatusNotification::kMain}),
      lobbyReceiver_(LoadBalancingListener::getInstance().getRevMsgListener()) {
    addNineSlice(panel(), DialogParts::kFrame, DialogParts::kFrameMiddle, {348, 486},
                 {.at = {360, 139}, .anchor = anchor::kBottom, .z = 1, .scale = 2});
    addHangingChain(panel(), DialogParts::kChain, {.at = {360, 1034}, .anchor = anchor::kBottom});
    menu().setTag(kTabMenuTag);
    addTab(Tab::List, LocalizedString("TEXT_TAB_FRIEND_LIST", "List"));
    addTab(Tab::Requests, LocalizedString("TEXT_TAB_FRIEND_REQUEST", "Request"));
    addTab(Tab::Search, LocalizedString("TEXT_TAB_FRIEND_SEARCH", "Friends"));
    Node& close = addWindowCloseButton(
        [this] {
            if (!touchLock_) goToBackPage();
        },
        {.tag = kCloseTag});
    close.setPosition({360, 132 - close.height() / 2});

    const auto fill = [this](TableCell& cell, int index) {
        // Held by value, so that a button's callback still has its row after shownList_ has been
        // replaced.
        const Row row = shownList_[index];
        row->setIndex(index);
        FriendCell::fill(cell, *row, [this, row](FriendCell::Button button) { rowButtonPressed(row, button); });
    };
    const TableSource source{.count = [this] { return static_cast<int>(shownList_.size()); },
                             .cellSize = [](int) { return FriendCell::kSize; },
                             .fill = fill};
    table_ = &addNode(panel(), makeRef<TableView>(kListView, source), {.at = {90, 205}, .z = 2});

    challenge_ = addChild(makeRef<FriendChallenge>(
        FriendChallenge::Events{.lock = [this](bool locked) { menuItemTouch(locked); },
                                .releaseRows = [this] { touchLock_ = false; },
                                .networkFailed = [this] { CustomPopup::showNetworkError(this); }}));
    TouchStatusNotification::observe(this, TouchStatusNotification::kFriend,
                                     [this](TouchStatus status) { doMsgReceived(status); });
    ServerRequest::getInstance().doPost(this, api::kUserSelectFriendList, withLoginToken(),
                                        [this](const ApiReply& reply) { friendListAnswered(reply); });
}

void FriendScene::addTab(Tab tab, const std::string& caption) {
    constexpr std::string_view kClosedTab = "ui_common/common_ui_tab_close.png";
    const int number = static_cast<int>(tab);
    const auto item =
        makeRef<MenuItem>(tabFace(kClosedTab), tabFace(kClosedTab), [this, tab](MenuItem&) { tabPressed(tab); });
    // The chosen tab is a disabled item, so the open picture goes in as the disabled one.
    item->setDisabledImage(tabFace("ui_common/common_ui_tab_open.png"));
    addNode(menu(), item,
            {.at = {51 + kTabSize.width * number, 1200.7F}, .anchor = anchor::kTopLeft, .tag = number + 1});
    tabs_.at(number) = {item.get(), &addCaption(*item, caption, {.size = 34})};
}

// The lock follows the challenge on each entry: with none waiting, whatever was locked before is
// freed.
void FriendScene::onEnter() {
    SlideInWindow::onEnter();
    takeOver();
    menuItemTouch(challenge_->isWaiting());
}

void FriendScene::takeOver() {
    takeReplies();
    LoadBalancingListener::getInstance().setRevMsgListener(challenge_);
}

// A waiting challenge is withdrawn first, before its node goes and the room is left. The former
// receiver is then put back in place of the challenge. Without a parent the call does nothing.
void FriendScene::goToBackPage() {
    if (parent() == nullptr) return;
    sound::play(sound::kDismiss);
    if (challenge_->isWaiting()) challenge_->withdraw();
    challenge_->removeFromParent();
    LoadBalancingListener& photon = LoadBalancingListener::getInstance();
    photon.outRoom();
    photon.setRevMsgListener(lobbyReceiver_.get());
    NotificationCenter::get().removeAllObservers(this);
    close();
}

// Both parts are needed: the disabled menu stops the tabs, while the flag stops the rows, the
// search and the close button's action.
void FriendScene::menuItemTouch(bool lock) {
    menu().setEnabled(!lock);
    touchLock_ = lock;
}

void FriendScene::doMsgReceived(TouchStatus status) {
    // Under a battle, the connection is the battle's.
    if (status == TouchStatus::Uncovered && isRunning()) takeOver();
    if (status == TouchStatus::ChallengeRefused && challenge_->isWaiting()) challenge_->cancelFriendBattle();
}

void FriendScene::createPopup(int index, std::string_view title, std::string_view message, std::string_view yes,
                              std::string_view no) {
    CustomPopup::showBox({CustomPopupKind::TwoButtons, index, title, message, yes, no}, this);
}

void FriendScene::jellyBtn(Node& button) {
    sound::play("sounds/button.mp3");
    button.runAction(motion::jelly());
}

// Confirming the empty-name notice returns to the search. Any other notice ends the window,
// provided the list had been loaded.
void FriendScene::onClickConfirmButton(CustomPopup* popup, int index) {
    popup->dismiss();
    if (index == kEmptySearchIndex) {
        touchLock_ = false;
    } else if (listLoaded_) {
        goToBackPage();
    }
}

void FriendScene::tabPressed(Tab tab) {
    if (touchLock_) return;
    sound::play(sound::kTab);
    if (listLoaded_) selectTab(tab);
}

// Also serves as a refresh: called with the current tab, it filters friendList_ again. With one
// friend, one request received and one sent, List shows one row and Requests shows two.
void FriendScene::selectTab(Tab tab) {
    currentTab_ = tab;
    for (const TabButton& button : tabs_) {
        const bool chosen = &button == &tabs_.at(static_cast<int>(tab));
        button.item->setEnabled(!chosen);
        button.caption->setOpacity(chosen ? 255 : kIdleTabOpacity);
    }
    // The old bar goes on every switch, so the search tab starts with a new field and a late
    // search answer finds no bar on the other tabs.
    if (searchBar_) searchBar_->removeFromParent();
    searchBar_.reset();

    Rows rows;
    if (tab == Tab::Search) {
        searchBar_ = panel().addChild(makeRef<FriendSearchBar>([this](const std::string& text) { search(text); }), 3);
    } else {
        std::ranges::copy_if(friendList_, std::back_inserter(rows), [tab](const Row& row) {
            const FriendState state = row->getFriendState();
            return tab == Tab::List ? state == FriendState::Friend
                                    : state == FriendState::Received || state == FriendState::Sent;
        });
    }
    table_->setContentSize(tab == Tab::Search ? kSearchView : kListView);
    showRows(std::move(rows));
}

// The list and the table change together, because the table's index is used on shownList_
// unchecked.
void FriendScene::showRows(Rows rows) {
    shownList_ = std::move(rows);
    table_->reloadData();
}

void FriendScene::friendListAnswered(const ApiReply& reply) {
    if (!reply.transferred()) {
        // No delegate here: the window goes back at once, without waiting for the popup's button.
        CustomPopup::showNetworkError();
        goToBackPage();
    } else if (reply.ok()) {
        for (const Json& row : reply.json()["friend_list"]) friendList_.push_back(makeRef<FriendDataContent>(row));
        listLoaded_ = true;
        selectTab(Tab::List);
    } else if (reply.status() != kNoFriendsStatus) {
        CustomPopup::showNetworkError(this);
    }
}

void FriendScene::search(const std::string& text) {
    if (touchLock_) return;
    sound::play(sound::kAccept);
    if (text.empty()) {
        touchLock_ = true;
        CustomPopup::showNotice(LocalizedString("TEXT_FRIEND_NAME_ERROR", "Please insert name."), this,
                                kEmptySearchIndex);
        return;
    }
    showRows({});
    // One search at a time: a press during a search clears the rows but sends nothing, and the
    // answer under way fills them.
    if (std::exchange(searchInProgress_, true)) return;
    ServerRequest::getInstance().doPost(this, api::kUserSearchFriendList,
                                        withLoginToken({{"keyword", AppManager::getUrlEncode(text)}}),
                                        [this](const ApiReply& reply) { searchAnswered(reply); });
}

void FriendScene::searchAnswered(const ApiReply& reply) {
    // Cleared ahead of the checks, or a failed search would block the next ones.
    searchInProgress_ = false;
    if (!reply.ok()) {
        CustomPopup::showNetworkError(this);
        return;
    }
    // The tabs stay usable during a search.
    if (!searchBar_) return;
    Rows strangers;
    for (const Json& element : reply.json()["friend_list"]) {
        const auto found = makeRef<FriendDataContent>(element);
        found->setFriendState(FriendState::Stranger);
        const auto isSame = [&](const Row& known) { return known->getUserSeq() == found->getUserSeq(); };
        // Anyone already in friendList_, pending requests included, is left out. If three people
        // match and one is a friend, two rows appear; if all are known, the bar says that nothing
        // was found.
        if (std::ranges::none_of(friendList_, isSame)) strangers.push_back(found);
    }
    searchBar_->showNotFound(strangers.empty());
    showRows(std::move(strangers));
}

void FriendScene::rowButtonPressed(const Row& row, FriendCell::Button button) {
    using Button = FriendCell::Button;
    // Tests and sets the lock in one step. The reply in requestAbout frees it, or the challenge
    // does through its events.
    if (std::exchange(touchLock_, true)) return;
    sound::play(sound::kAccept);
    switch (button) {
        case Button::Challenge: return challenge_->challenge(*row);
        case Button::Invite:
            return requestAbout(row, api::kUserApplyFriend, [this, row] {
                friendList_.push_back(row);
                showRows({});
            });
        case Button::Accept:
            return requestAbout(row, api::kUserOkeyFriend, [this, row] {
                row->setFriendState(FriendState::Friend);
                // The filter has to run again, since an accepted row no longer belongs under
                // Requests.
                selectTab(currentTab_);
            });
        case Button::Delete:
        case Button::Decline:
        case Button::Cancel: return requestAbout(row, api::kUserDeleteFriend, [this, row] { removeFriend(row); });
    }
}

void FriendScene::requestAbout(const Row& row, const Endpoint& endpoint, std::function<void()> done) {
    const auto answered = [this, done = std::move(done)](const ApiReply& reply) {
        // Freed before the result is looked at, so a failure does not leave the window locked.
        touchLock_ = false;
        if (reply.ok()) return done();
        CustomPopup::showNetworkError(this);
    };
    ServerRequest::getInstance().doPost(this, endpoint,
                                        withLoginToken({{"friend_seq", std::to_string(row->getUserSeq())}}), answered);
}

// `row` must not refer to an element of either list, as std::erase moves elements while it
// compares. The caller passes the copy held by the reply's callback.
void FriendScene::removeFriend(const Row& row) {
    std::erase(friendList_, row);
    std::erase(shownList_, row);
    // The index was stored when the cell was filled and counts from 0: removing row 4 reloads from
    // the top, removing row 5 keeps the scroll position.
    if (row->getIndex() > kLastRowOfFirstPage) {
        table_->reloadInPlace();
    } else {
        table_->reloadData();
    }
}
