#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/net/IRevMsg.h"
#include "online/friends/FriendCell.h"
#include "online/friends/FriendDataContent.h"
#include "widgets/dialog/SlideInWindow.h"
#include "widgets/popup/CustomPopup.h"

class FriendChallenge;
class FriendSearchBar;

namespace engine {
class TableView;
}

/// The lobby's friends window: the friends, the requests received and sent, and a search by name.
/// While it is open it takes the lobby's place as the relay's receiver. The lobby hands it the back key.
class FriendScene : public SlideInWindow, public CustomPopupDelegate {
public:
    FriendScene();

    void onEnter() override;
    void goToBackPage() override;
    /// Locks or frees the tabs, the close button and the rows.
    void menuItemTouch(bool lock);
    void doMsgReceived(TouchStatus status);
    /// A question with this window as its delegate; either answer closes it.
    void createPopup(int index, std::string_view title, std::string_view message, std::string_view yes,
                     std::string_view no);
    /// How a picture that serves as a button answers a touch.
    static void jellyBtn(engine::Node& button);
    void onClickConfirmButton(CustomPopup* popup, int index) override;

private:
    using Row = engine::Ref<FriendDataContent>;
    using Rows = std::vector<Row>;
    enum class Tab { List = 0, Requests = 1, Search = 2 };

    struct TabButton {
        engine::MenuItem* item = nullptr;
        engine::Node* caption = nullptr;
    };

    void addTab(Tab tab, const std::string& caption);
    void tabPressed(Tab tab);
    void selectTab(Tab tab);
    void showRows(Rows rows);
    void takeOver();

    void friendListAnswered(const ApiReply& reply);
    void search(const std::string& text);
    void searchAnswered(const ApiReply& reply);
    void rowButtonPressed(const Row& row, FriendCell::Button button);
    /// The reply frees the window, and runs `done` if it is a success.
    void requestAbout(const Row& row, const Endpoint& endpoint, std::function<void()> done);
    void removeFriend(const Row& row);

    /// Every row of the server's list, whatever its state.
    Rows friendList_;
    Rows shownList_;
    std::array<TabButton, 3> tabs_;
    Tab currentTab_ = Tab::List;
    engine::TableView* table_ = nullptr;
    FriendChallenge* challenge_ = nullptr;
    /// Only on the search tab.
    engine::Weak<FriendSearchBar> searchBar_;
    engine::Weak<IRevMsg> lobbyReceiver_;
    bool touchLock_ = false;
    bool listLoaded_ = false;
    bool searchInProgress_ = false;
};
