#pragma once

#include "core/player/MissionList.h"
#include "lobby/mission/MissionTabs.h"
#include "widgets/dialog/SlideInWindow.h"
#include "widgets/popup/CustomPopup.h"

namespace engine {
class TableView;
}
class AvatarParts;
class MainScene;

/// The mission window: three tabs of goals, whose rewards are collected here.
class MissionViewLayer : public SlideInWindow, public CustomPopupDelegate {
public:
    static constexpr int kEventTab = 3;

    /// `tab` counts from 1; with 0 the window opens on the first tab in which a reward waits.
    MissionViewLayer(MainScene* lobby, int tab);

    void goToBackPage() override;
    void httpRequestListener(const ApiReply& reply) override;
    void onClickConfirmButton(CustomPopup* popup, int index) override;

private:
    void defaultSettingUI();
    void showList(const Json& reply);
    void setSwitchTab(MissionType type);
    void menuCallbackMissionItem(const engine::Ref<MissionContent>& mission);
    void takeReward(const Json& reply);

    void openGetItemPopup(int itemSeq, int count);
    void menuCallbackItemPopup(int buttonTag);
    void equipItem();
    void readEquipReply(const ApiReply& reply);
    void closeItemPopup();

    engine::Weak<MainScene> lobby_;
    int requestedTab_;
    MissionTabs tabs_;
    MissionList::Missions shown_;
    // Both are null until the list has come.
    engine::Ref<engine::TableView> table_;
    engine::Ref<engine::Node> eventCountdown_;

    engine::Ref<MissionContent> rewarded_;
    engine::Ref<AvatarParts> wonPart_;
    engine::Weak<engine::Node> itemPopup_;
    /// A reward has been asked for, or a part is on show.
    bool busy_ = false;
};
