#pragma once

#include <optional>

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
    /// What a paid reward leaves to be shown. Only a part has a popup.
    struct Prize {
        engine::Ref<AvatarParts> part;
        int copies = 0;
        bool ownedBefore = false;
    };

    void defaultSettingUI();
    void showList(const Json& reply);
    void setSwitchTab(MissionType type);
    void menuCallbackMissionItem(const engine::Ref<MissionContent>& mission);
    /// Gives the player what the reply pays for `mission`; nothing if it pays nothing.
    static std::optional<Prize> collect(const ApiReply& reply, const MissionContent& mission);
    void showPrize(const std::optional<Prize>& prize);

    void openGetItemPopup(const Prize& prize);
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

    engine::Ref<AvatarParts> wonPart_;
    engine::Weak<engine::Node> itemPopup_;
    /// A reward has been asked for, or a part is on show.
    bool busy_ = false;
};
