/*
 * Shows the mailbox and settles its mails one at a time. The constructor asks for the list, the
 * reply fills mails_ and the table, and a cell's button sends that mail's number to the server
 * through the lobby. The reply credits the player first and then, if the window is still there,
 * removes the row. receiving_ holds the row in question and bars a second request, which keeps
 * that row number valid until the reply.
 */
#include "lobby/mail/MailViewLayer.h"

#include <utility>

#include <fmt/format.h>

#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"
#include "engine/ui/TableView.h"
#include "lobby/RewardIcon.h"
#include "shop/common/Trade.h"
#include "widgets/dialog/CommonDialog.h"
#include "widgets/layout/Layout.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;

namespace {

constexpr int kCloseTag = 100;
constexpr int kTableTag = 1000;
enum CellTag { kBoxTag = 100, kTextTag, kLineTag, kIconTag, kAmountTag, kCellMenuTag = 210, kButtonTag, kCaptionTag };

constexpr Size kCellSize{468, 159};
constexpr Vec2 kButtonAt{380, 52};
/// The server's word that there is no such mail, which needs no message.
constexpr int kStatusNoMail = 205;

}  // namespace

MailViewLayer::MailViewLayer(ITopbarOwner* lobby) : SlideInWindow({TouchStatusNotification::kMain}), lobby_(lobby) {
    panel().addChild(CommonDialog::create(616, 912, 99, CommonDialogTitleStyle::Gold,
                                          LocalizedString("TEXT_MAIL_TITLE", "Mailbox"), true),
                     1);
    addWindowCloseButton({360, 191}, kCloseTag);
    ServerRequest::getInstance().request(this, api::kUserSelectPostList);
}

void MailViewLayer::goToBackPage() {
    close();
    TouchStatusNotification::post(TouchStatusNotification::kMain, TouchStatus::HideMailMark);
}

void MailViewLayer::showMails(const Json& posts) {
    for (const Json& post : posts) mails_.emplace_back(post);
    if (mails_.empty()) {
        addLabel(panel(), LocalizedString("TEXT_MAIL_EMPTY", "No New Mail"),
                 {.at = {365, 1000}, .z = 2, .size = 48, .box = {500, 0}});
        return;
    }

    TableSource source{
        .count = [this] { return static_cast<int>(mails_.size()); },
        .cellSize = [](int) { return kCellSize; },
        .fill = [this](TableCell& cell, int row) { tableCellAtIndex(cell, static_cast<std::size_t>(row)); },
    };
    table_ = panel().addChild(makeRef<TableView>(Size{kCellSize.width, 738}, std::move(source)), 2, kTableTag);
    table_->setPosition({130, 340});
    table_->reloadData();
}

void MailViewLayer::tableCellAtIndex(Node& cell, std::size_t row) {
    const MailContent& mail = mails_[row];
    addSprite(cell, "ui_mail/mail_content_box.png", {.at = {234, 10}, .anchor = anchor::kBottom, .tag = kBoxTag});
    addLabel(cell, mail.getComment(),
             {.at = {35, 120}, .anchor = anchor::kLeft, .tag = kTextTag, .size = 34, .fitWidth = 400});
    addSprite(cell, "ui_mail/mail_content_line.png", {.at = {235, 92}, .tag = kLineTag});
    if (const auto reward = mail.getRewardType()) {
        addSprite(cell, rewardIcon(*reward), {.at = {65, 52}, .tag = kIconTag});
        addLabel(cell, fmt::format("x{}", mail.getValue()),
                 {.at = {100, 55}, .anchor = anchor::kLeft, .tag = kAmountTag, .size = 34});
    }

    // The button remembers a row, not a mail. When row 1 is removed, the old row 2 becomes 1, so
    // the cells must be filled again for their buttons to fit.
    addButton(addScrollMenu(cell, {.tag = kCellMenuTag}), pressable("ui_mission_scene/mission_content_button"),
              [this, row] { menuCallbackReceive(row); }, {.at = kButtonAt, .tag = kButtonTag});
    // Only the caption differs: a mail without a reward is also reported to the server and then
    // removed.
    addLabel(cell,
             mail.isReward() ? LocalizedString("TEXT_MAIL_RECEIVE", "Receive")
                             : LocalizedString("TEXT_COMMON_CONFIRM", "Confirm"),
             {.at = kButtonAt, .tag = kCaptionTag, .size = 34, .fitWidth = 122});
}

void MailViewLayer::menuCallbackReceive(std::size_t row) {
    if (receiving_) return;
    receiving_ = row;
    sound::play(sound::kAccept);
    requestReceiveItem(std::to_string(mails_[row].getSeq()));
}

void MailViewLayer::requestReceiveItem(const std::string& seqText) {
    // The server pays even if the mailbox is closed meanwhile, so the request is the lobby's.
    Trade::post(*lobby_, api::kUserRecivePost, {{"post_seq", seqText}},
                [lobby = lobby_, mailbox = Weak<MailViewLayer>(this)](const ApiReply& reply) {
                    if (reply.ok()) UserInfo::getInstance().updateReward(reply.json()["reward"]);
                    // Comes after updateReward, so that the top bar loads the new amounts.
                    lobby->topbarDataLoad();
                    // A closed mailbox can outlive its place on the screen, so the parent is
                    // checked as well.
                    if (mailbox && mailbox->parent() != nullptr) mailbox->showReceipt(reply);
                });
}

void MailViewLayer::showReceipt(const ApiReply& reply) {
    // Emptied for failures too, so the player can try again.
    const std::optional<std::size_t> row = std::exchange(receiving_, {});
    if (!reply.ok()) return showFailure(reply);
    if (row) removeMail(*row);
}

void MailViewLayer::showFailure(const ApiReply& reply) {
    if (reply.status() != kStatusNoMail) CustomPopup::showNetworkError(this);
}

void MailViewLayer::removeMail(std::size_t row) {
    mails_.erase(mails_.begin() + static_cast<std::ptrdiff_t>(row));
    table_->reloadData();
}

void MailViewLayer::httpRequestListener(const ApiReply& reply) {
    // A readable reply to some other request is not for this handler; an unreadable one passes and
    // is reported below.
    if (reply.parsed() && !reply.is(api::kUserSelectPostList)) return;
    if (!reply.ok()) return showFailure(reply);
    // showMails appends to mails_, so a second list must not be added once a table stands.
    if (!table_) showMails(reply.json()["post_list"]);
}

void MailViewLayer::onClickConfirmButton(CustomPopup* popup, int /*index*/) {
    popup->dismiss();
    // Without a table there is no list to return to, so confirming the message closes the mailbox;
    // with one, the player goes back to the remaining mails.
    if (!table_) goToBackPage();
}
