#pragma once

#include "engine/ui/TableView.h"
#include "lobby/equipment/FittingRoom.h"
#include "widgets/popup/CustomPopup.h"

/// The equipment screen's grid of every part of one type, owned or not, and the try-on state behind its marks.
class Inven : public engine::Layer, public CustomPopupDelegate {
public:
    /// Posted when a part is touched. The text is its item number; the part itself is lastTouched().
    static constexpr std::string_view kItemSetting = "ItemSetting";
    static constexpr std::string_view kItemSell = "ItemSell";

    Inven();

    FittingRoom& room() { return room_; }
    AvatarParts* lastTouched() const { return lastTouched_.get(); }

    void tableDataChange(AvatarPartType type);
    /// Lists all types at once.
    void tableDataRefresh() { showRows(room_.getItemData()); }
    /// Redraws the rows from the parts' present state.
    void reflesh();
    void setInvenTouchEnable(bool enabled);
    /// The parts still take taps.
    void holdStill() { table_->setTouchEnabled(false); }

    // The question whether to wear or to sell a part.

    void createPopup(int index, std::string_view title, std::string_view message);
    CustomPopup* getPopupDialog() const { return popup_.get(); }
    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;

private:
    void showRows(PartList parts);
    int rowCount() const;
    void fillRow(engine::Node& cell, int row);
    void SelectCallback(AvatarParts& part);
    void scrollIntoView(int row);
    void postLastTouched(std::string_view notification) const;

    FittingRoom room_;
    /// Row after row; empty slots fill the last ones.
    PartList slots_;
    engine::Ref<engine::TableView> table_;
    engine::Ref<AvatarParts> lastTouched_;
    engine::Weak<CustomPopup> popup_;
    bool touchEnabled_ = true;
};
