#pragma once

#include "engine/scene/Layer.h"
#include "lobby/attendance/Attendance.h"

namespace engine {
class ProgressBar;
}

class CheckAttendanceDelegate : public virtual engine::Tracked {
public:
    /// Today's reward has been stamped.
    virtual void onEndEvent(GetItemKind rewardType, int amount) = 0;
    /// The number is always 0.
    virtual void onCloseCheckAttendance(int) = 0;
};

/// The week's board of daily bonuses: a flask fills up to today, whose reward is then stamped. Only its confirm button
/// closes it, and that stays hidden until the delegate shows it.
class CheckAttendanceLayer : public engine::Layer {
public:
    explicit CheckAttendanceLayer(const Attendance& today);

    void setCheckAttendanceDelegate(CheckAttendanceDelegate* delegate) { delegate_ = delegate; }
    void showConfirmButton() { confirm_->setVisible(true); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void defaultSettingUI();
    void addDay(int day);
    void fillFlask();
    void stampReward();
    bool isOnConfirm(const engine::Touch& touch) const;

    Attendance today_;
    engine::Weak<CheckAttendanceDelegate> delegate_;
    engine::Ref<engine::Node> confirm_;
};
