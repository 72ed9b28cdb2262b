#pragma once

#include "widgets/dialog/CommonDialog.h"

class Json;

/// One day's attendance, and when the next is due. That time is kept per device.
struct Attendance {
    static constexpr int kDays = 7;

    /// From a reply of "/user/updateAttend". Of several rewards the last of gold, crosses and hearts counts.
    static Attendance ofReply(const Json& reply);
    static bool isDue();
    static void setNextDueIn(int seconds);

    int day = 1;
    GetItemKind rewardType = GetItemKind::Gold;
    int amount = 0;
};
