#pragma once

#include "core/tables/SystemData.h"
#include "lobby/attendance/CheckAttendanceLayer.h"
#include "lobby/notice/NoticePopup.h"
#include "widgets/dialog/CommonDialog.h"

class LobbyExchange;
class MainScene;

/// What greets the player in the lobby: the day's attendance, then a package offer or else the board's notices.
class DailyGreeting : public CheckAttendanceDelegate, public CommomDialogDelegate, public NoticePopupDelegate {
public:
    DailyGreeting(MainScene& lobby, LobbyExchange& exchange) : lobby_(lobby), exchange_(exchange) {}

    void start();
    void showAttendance(const Attendance& today);

    void onEndEvent(GetItemKind rewardType, int amount) override;
    void onClickBackButton(int) override;
    void onCloseCheckAttendance(int) override;
    void onClickNoticePopupBackButton(int eventType) override;

private:
    /// Shows the notices once after each launch.
    void checkUsetInfo();
    void openNoticePopup(const SystemData::Notices& notices);

    MainScene& lobby_;
    LobbyExchange& exchange_;
    engine::Weak<NoticePopup> noticePopup_;
};
