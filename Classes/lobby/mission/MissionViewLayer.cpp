/*
 * Runs the mission window from the request for the list to the collecting of rewards and the
 * wearing of a part that was won. The constructor sends the request, and showList builds the
 * countdown and the table when the reply comes. From then on setSwitchTab refills shown_, from
 * which the table draws its rows. Pressing a row's button leads through menuCallbackMissionItem,
 * collect and showPrize, and on to a popup if the prize is a part. busy_ spans that whole path and
 * blocks tabs, close button and further collecting.
 */
#include "lobby/mission/MissionViewLayer.h"

#include "core/player/UserInfo.h"
#include "engine/ui/TableView.h"
#include "lobby/MainScene.h"
#include "lobby/mission/EventCountdown.h"
#include "lobby/mission/MissionRow.h"
#include "shop/common/Trade.h"
#include "widgets/layout/Layout.h"
#include "widgets/reward/ItemGetPopup.h"
#include "widgets/reward/PartCopies.h"
#include "widgets/reward/WearItem.h"

using namespace engine;

namespace {

constexpr int kCloseTag = 0;
constexpr int kItemPopupEquipTag = 102;
constexpr int kListZ = 2;
constexpr int kItemPopupZ = 53;
constexpr Rect kList{106, 210, MissionRow::kSize.width, 844};

/// The seconds that the first event mission has left; it speaks for the whole event.
int eventSecondsLeft(const Json& missions) {
    // Stops at the first event row; without one the countdown starts from 0.
    for (const Json& row : missions) {
        const MissionContent mission(row);
        if (mission.getMissionType() == MissionType::Event) return mission.getExpiredDate();
    }
    return 0;
}

}  // namespace

MissionViewLayer::MissionViewLayer(MainScene* lobby, int tab)
    : SlideInWindow({TouchStatusNotification::kMain}),
      lobby_(lobby),
      requestedTab_(tab),
      tabs_(menu(), [this](MissionType type) {
          // setSwitchTab uses the table and the countdown, which do not exist before the list has
          // come, so earlier presses are dropped.
          if (busy_ || !table_) return;
          sound::play(sound::kTab);
          setSwitchTab(type);
      }) {
    defaultSettingUI();
    ServerRequest::getInstance().request(this, api::kUserSelectMission);
}

void MissionViewLayer::defaultSettingUI() {
    panel().addChild(CommonDialog::create(704, 932, 175, CommonDialogTitleStyle::None), 1);
    const auto closeUnlessBusy = [this] {
        // The button gives way while a reward is under way or a part is on show; goToBackPage
        // itself makes no such test.
        if (busy_) return;
        sound::play(sound::kDismiss);
        goToBackPage();
    };
    addWindowCloseButton(closeUnlessBusy, {.at = {360, 104}, .tag = kCloseTag});
}

void MissionViewLayer::goToBackPage() {
    // Brings back the lobby's top bar, which an open item popup had hidden.
    closeItemPopup();
    if (lobby_) lobby_->topbarDataLoad();
    close();
}

void MissionViewLayer::httpRequestListener(const ApiReply& reply) {
    if (!reply.parsed()) {
        CustomPopup::showNetworkError(this);
    } else if (reply.is(api::kUserSelectMission) && reply.ok() && !table_) {
        showList(reply.json());
    } else if (reply.is(api::kUserWearItem)) {
        readEquipReply(reply);
    }
}

void MissionViewLayer::onClickConfirmButton(CustomPopup* popup, int /*index*/) {
    popup->dismiss();
    // An error before the list has come leaves nothing to show, so confirming it closes the
    // window. Later errors only lose their popup.
    if (!table_) goToBackPage();
}

void MissionViewLayer::showList(const Json& reply) {
    // The player's missions must be updated first, because both the marks and the rows below are
    // read from them and not from the reply.
    UserInfo::getInstance().updateMissions(reply);
    eventCountdown_ = &addNode(panel(), makeRef<EventCountdown>(eventSecondsLeft(reply["mission_list"])),
                               {.at = {kList.center().x, kList.maxY()}, .z = kListZ});

    TableSource source{
        .count = [this] { return static_cast<int>(shown_.size()); },
        .cellSize = [](int) { return MissionRow::kSize; },
        .fill =
            [this](TableCell& cell, int row) {
                // The row's callback shares ownership of the mission, so it stays valid after
                // shown_ has been refilled for another tab.
                const Ref<MissionContent> mission = shown_[static_cast<std::size_t>(row)];
                mission->setIndex(row);
                MissionRow::fill(cell, *mission, [this, mission] { menuCallbackMissionItem(mission); });
            },
    };
    table_ = panel().addChild(makeRef<TableView>(kList.size(), std::move(source)), kListZ);
    table_->setPosition(kList.origin());

    tabs_.updateMarks();
    // Tab 3 becomes index 2, the event tab. Tab 0 becomes -1, which wraps to a huge unsigned
    // number, and tab 4 becomes 3; both fail the range test and fall back to the first marked tab.
    const auto requested = static_cast<std::size_t>(requestedTab_ - 1);
    setSwitchTab(requested < MissionTabs::kTypes.size() ? MissionTabs::kTypes[requested] : tabs_.firstMarked());
}

void MissionViewLayer::setSwitchTab(MissionType type) {
    const bool isEvent = type == MissionType::Event;
    tabs_.select(type);
    eventCountdown_->setVisible(isEvent);

    shown_ = UserInfo::getInstance().getMissionContents();
    // Only the window's copy of the list is thinned out, so the player's own list keeps the other
    // types.
    std::erase_if(shown_, [type](const Ref<MissionContent>& mission) { return mission->getMissionType() != type; });
    // The event tab gives up 92 at the top for the countdown, which leaves 752 of the 844 for
    // rows.
    table_->setContentSize({kList.width, kList.height - (isEvent ? EventCountdown::kHeight : 0)});
    table_->reloadData();
}

void MissionViewLayer::menuCallbackMissionItem(const Ref<MissionContent>& mission) {
    if (busy_ || mission->getState() != MissionState::RewardWaiting) return;
    // Set before the request goes out, so a second press cannot ask for the same reward. showPrize
    // clears it, whether or not there is a prize.
    busy_ = true;
    sound::play(sound::kAccept);

    // The server pays even if the window is closed meanwhile, so the request is the lobby's.
    const RequestParams params{{"mission_seq", std::to_string(mission->getSeq())},
                               {"mission_type", std::to_string(static_cast<int>(mission->getMissionType()))}};
    // Only a weak reference to the window goes into the callback. The reward is booked and the
    // lobby refreshed in either case; the prize is shown only if the window still exists and has a
    // parent.
    Trade::post(*lobby_, api::kUserReciveMissionReward, params,
                [lobby = lobby_, window = Weak<MissionViewLayer>(this), mission](const ApiReply& reply) {
                    const std::optional<Prize> prize = collect(reply, *mission);
                    lobby->showHoldings();
                    if (window && window->parent() != nullptr) window->showPrize(prize);
                });
}

// A failed reply or one without a reward gives nullopt and leaves the player's data untouched. A
// reward that is no part known to the player gives a Prize with a null part, which is a success
// without a popup.
std::optional<MissionViewLayer::Prize> MissionViewLayer::collect(const ApiReply& reply, const MissionContent& mission) {
    const Json reward = reply.json()["reward"];
    if (!reply.ok() || !reward) return std::nullopt;

    UserInfo& player = UserInfo::getInstance();
    player.updateReward(reward);
    player.advanceMissions(reply.json(), mission);
    Prize prize{.part = player.findPart(reward.getInt("item_seq")), .copies = reward.getInt("add_count")};
    if (prize.part) prize.ownedBefore = addCopies(*prize.part, prize.copies);
    return prize;
}

void MissionViewLayer::showPrize(const std::optional<Prize>& prize) {
    // Must come before openGetItemPopup, which sets busy_ again for as long as the part is on
    // show.
    busy_ = false;
    if (!prize) {
        CustomPopup::showNetworkError(this);
        return;
    }
    if (prize->part) openGetItemPopup(*prize);
    table_->reloadInPlace();
    tabs_.updateMarks();
}

// A part that was won

void MissionViewLayer::openGetItemPopup(const Prize& prize) {
    // Kept in a member because equipItem needs the part after the prize itself is gone.
    wonPart_ = prize.part;
    const auto popup = makeRef<ItemGetPopup>(wonPart_, prize.ownedBefore, prize.copies,
                                             [this](MenuItem& button) { menuCallbackItemPopup(button.tag()); });
    itemPopup_ = addChild(popup, kItemPopupZ);
    motion::springIn(*popup);
    popup->runAction(RewardBox::itemBoxAnimation(*wonPart_));
    if (lobby_) lobby_->topbar().setVisible(false);
    // The popup's button lies where the window's own does.
    menu().setVisible(false);
    busy_ = true;
}

void MissionViewLayer::menuCallbackItemPopup(int buttonTag) {
    // Two tags ask to wear the part; other buttons of the popup just close it.
    if (buttonTag == AvatarParts::kEquipButtonTag || buttonTag == kItemPopupEquipTag) {
        equipItem();
    } else {
        closeItemPopup();
    }
}

void MissionViewLayer::equipItem() {
    // If no request was started, no reply will come to close the popup, so it closes here.
    // Otherwise it stays open until readEquipReply.
    if (!requestEquip(*this, *wonPart_)) closeItemPopup();
}

void MissionViewLayer::readEquipReply(const ApiReply& reply) {
    applyWearReply(reply);
    if (lobby_) lobby_->updateAvatar();
    closeItemPopup();
}

// Undoes what openGetItemPopup did. It also runs when no popup was ever opened, through
// goToBackPage, hence the test before the removal.
void MissionViewLayer::closeItemPopup() {
    if (lobby_) lobby_->topbar().setVisible(true);
    menu().setVisible(true);
    if (itemPopup_) itemPopup_->removeFromParent();
    busy_ = false;
}
