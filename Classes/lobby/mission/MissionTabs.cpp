/*
 * Builds the three tab buttons of the mission window and keeps their look in step with the
 * selection and the waiting rewards. A press only reports its mission type to the owner, which is
 * expected to call select itself. updateMarks reads the player's missions and shows or hides the
 * marks, and firstMarked then reads those marks, not the missions. The index in tabs_ matches the
 * index in kTypes throughout.
 */
#include "lobby/mission/MissionTabs.h"

#include <algorithm>

#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"
#include "engine/ui/NineSlice.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kFirstTag = 3;
constexpr Size kTabSize{184, 100};
constexpr Vec2 kFirstFoot{168, 1078.7F};
constexpr float kPitch = 192;
constexpr int kUnselectedOpacity = 128;

std::string captionOf(MissionType type) {
    switch (type) {
        case MissionType::Daily: return LocalizedString("TEXT_DAILY_MISSION", "Daily\nmission");
        case MissionType::Ongoing: return LocalizedString("TEXT_MISSION", "Ongoing\nmission");
        default: return LocalizedString("TEXT_EVENT_MISSION", "Event Mission");
    }
}

}  // namespace

MissionTabs::MissionTabs(Menu& menu, const std::function<void(MissionType)>& onPress) {
    for (std::size_t k = 0; k < tabs_.size(); ++k) {
        const MissionType type = kTypes[k];
        // The callback holds its own copies of onPress and type, as both the reference and the
        // loop variable are gone by the time a tab is pressed.
        const auto button = makeRef<MenuItem>(NineSlice::create("ui_common/common_ui_tab_close.png", {}, kTabSize),
                                              nullptr, [onPress, type](MenuItem&) { onPress(type); });
        // The selected tab is the disabled one.
        button->setDisabledImage(NineSlice::create("ui_common/common_ui_tab_open.png", {}, kTabSize));
        // Tabs are 184 wide at a pitch of 192, so 8 stays free between them; their feet lie at x
        // 168, 360 and 552.
        addNode(menu, button,
                {.at = kFirstFoot + Vec2{kPitch * static_cast<float>(k), 0},
                 .anchor = anchor::kBottom,
                 .tag = kFirstTag + static_cast<int>(k)});

        tabs_[k] = {
            .button = button,
            .caption = &addLabel(*button, captionOf(type), {.at = kTabSize.center(), .z = 1, .box = {150, 74}}),
            .mark = &addSprite(*button, "ui_mission_scene/icon_new.png",
                               {.at = {kTabSize.width - 14, kTabSize.height - 10}, .z = 2, .visible = false}),
        };
    }
    // One tab looks open from the start, without onPress being called.
    select(kTypes.front());
}

// Disabling the chosen tab both shows its open picture and keeps it from being pressed again.
void MissionTabs::select(MissionType type) {
    for (std::size_t k = 0; k < tabs_.size(); ++k) {
        tabs_[k].button->setEnabled(kTypes[k] != type);
        tabs_[k].caption->setOpacity(kTypes[k] == type ? 255 : kUnselectedOpacity);
    }
}

void MissionTabs::updateMarks() {
    const MissionList::Missions missions = UserInfo::getInstance().getMissionContents();
    for (std::size_t k = 0; k < tabs_.size(); ++k) {
        tabs_[k].mark->setVisible(std::ranges::any_of(missions, [k](const Ref<MissionContent>& mission) {
            return mission->getMissionType() == kTypes[k] && mission->getState() == MissionState::RewardWaiting;
        }));
    }
}

// Call updateMarks first: the marks are created hidden, so before that the answer is the daily tab
// whatever rewards wait.
MissionType MissionTabs::firstMarked() const {
    for (std::size_t k = 0; k < tabs_.size(); ++k) {
        if (tabs_[k].mark->isVisible()) return kTypes[k];
    }
    return kTypes.front();
}
