/*
 * Fills one table cell of the friends window with a background, a name and whatever the row's
 * friend state calls for. The buttons are made by one local helper, which tags each with its enum
 * value and passes that value to the caller's callback; acting on a press is left to the caller.
 * The code only adds nodes, so a reused cell has to be emptied beforehand.
 */
#include "online/friends/FriendCell.h"

#include <fmt/format.h>

#include "online/friends/FriendDataContent.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr Color kTextColor{31, 46, 51};
constexpr int kNameTag = 100;
constexpr int kRecordTag = 101;
// Each menu's tag is the base of its buttons' tags: 110 holds 111 and 112, 210 holds 211 to 213,
// and 310 holds 311.
constexpr int kFriendMenuTag = 110;
constexpr int kRequestMenuTag = 210;
constexpr int kInviteMenuTag = 310;
/// At full size the common buttons run into the edge of the row.
constexpr float kButtonScale = 0.82F;
constexpr std::string_view kRedButton = "ui_common/common_ui_btn_delete";

// The sum is taken in 64 bits, so two large counts can't overflow an int. The format puts no space
// between number and word: 5 wins and 3 losses give "8Matches 5Wins 3Losses" with the default
// texts.
std::string recordOf(const FriendDataContent& row) {
    return fmt::format("{}{} {}{} {}{}", std::int64_t{row.getWin()} + row.getLose(),
                       LocalizedString("TEXT_MATCHES", "Matches"), row.getWin(), LocalizedString("TEXT_WINS", "Wins"),
                       row.getLose(), LocalizedString("TEXT_LOSSES", "Losses"));
}

// Adds the bin to each face rather than to the button, so that it changes along with the pressed
// picture. Either face may be missing.
void addBinIcon(MenuItem& button) {
    const NodeOptions centred{.at = button.contentSize().center()};
    if (Node* face = button.normalImage()) addSprite(*face, "ui_friend/icon_delete_n.png", centred);
    if (Node* face = button.selectedImage()) addSprite(*face, "ui_friend/icon_delete_p.png", centred);
}

}  // namespace

void FriendCell::fill(Node& cell, const FriendDataContent& row, const std::function<void(Button)>& pressed) {
    const auto add = [&](Node& menu, Button which, std::string_view stem, float x, std::string caption) -> MenuItem& {
        // The callback is copied, because the button outlives this call and the reference passed
        // to it. Dividing the caption size by the scale cancels the shrinking: 20 / 0.82 is about
        // 24.4, which is drawn at 20 again.
        return addButton(menu, pressable(stem), [pressed, which] { pressed(which); },
                         {.at = {x, 60},
                          .tag = static_cast<int>(which),
                          .scale = kButtonScale,
                          .caption = std::move(caption),
                          .captionSize = 20 / kButtonScale});
    };
    const bool isFriend = row.getFriendState() == FriendState::Friend;
    addSprite(cell, "ui_friend/friend_list_bg.png", {.at = {0, 16}, .anchor = anchor::kBottomLeft});
    // A friend's name must leave room for the record: it ends by x 210, and the record,
    // right-aligned at 510 and at most 285 wide, starts no further left than 225. Other rows have
    // no record, so the name may run to 510.
    addLabel(cell, row.getName(),
             {.at = {25, 130},
              .anchor = anchor::kLeft,
              .tag = kNameTag,
              .size = 30,
              .color = kTextColor,
              .fitWidth = isFriend ? 185.0F : 485.0F});

    // The state is cast from a server number, and there is no default case: an unlisted value
    // gives a row with a name and no buttons.
    switch (row.getFriendState()) {
        case FriendState::Friend: {
            addLabel(cell, recordOf(row),
                     {.at = {510, 130},
                      .anchor = anchor::kRight,
                      .tag = kRecordTag,
                      .size = 28,
                      .color = kTextColor,
                      .fitWidth = 285});
            Node& menu = addScrollMenu(cell, {.tag = kFriendMenuTag});
            add(menu, Button::Challenge, "ui_common/common_ui_btn_confirm", 320,
                LocalizedString("TEXT_FRIEND_CHALLENGE", "Challenge"));
            // The caption is empty because the bin picture takes its place.
            addBinIcon(add(menu, Button::Delete, kRedButton, 460, {}));
            break;
        }
        case FriendState::Received: {
            Node& menu = addScrollMenu(cell, {.tag = kRequestMenuTag});
            add(menu, Button::Accept, "ui_common/common_ui_small_btn_ok", 350,
                LocalizedString("TEXT_FRIEND_AGREE", "Accept"));
            add(menu, Button::Decline, kRedButton, 466, LocalizedString("TEXT_FRIEND_DISAGREE", "Decline"));
            break;
        }
        // A sent request shares the menu tag of a received one; the button tags tell them apart.
        case FriendState::Sent:
            add(addScrollMenu(cell, {.tag = kRequestMenuTag}), Button::Cancel, kRedButton, 466,
                LocalizedString("TEXT_COMMON_CANCEL", "Cancel"));
            break;
        case FriendState::Stranger:
            add(addScrollMenu(cell, {.tag = kInviteMenuTag}), Button::Invite, "ui_common/common_ui_btn_invite", 466,
                LocalizedString("TEXT_FRIEND_INVITE", "Invite"));
            break;
    }
}
