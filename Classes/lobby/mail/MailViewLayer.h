#pragma once

#include <optional>
#include <vector>

#include "lobby/mail/MailContent.h"
#include "widgets/dialog/SlideInWindow.h"
#include "widgets/popup/CustomPopup.h"

namespace engine {
class TableView;
}
class ITopbarOwner;

/// The mailbox. Each mail has one button, which takes its reward and removes it.
class MailViewLayer : public SlideInWindow, public CustomPopupDelegate {
public:
    explicit MailViewLayer(ITopbarOwner* lobby);

    void goToBackPage() override;
    void requestReceiveItem(const std::string& seqText);
    void httpRequestListener(const ApiReply& reply) override;
    void onClickConfirmButton(CustomPopup* popup, int index) override;

private:
    void showMails(const Json& posts);
    void tableCellAtIndex(engine::Node& cell, std::size_t row);
    void menuCallbackReceive(std::size_t row);
    void showReceipt(const ApiReply& reply);
    void showFailure(const ApiReply& reply);
    void removeMail(std::size_t row);

    engine::Weak<ITopbarOwner> lobby_;
    std::vector<MailContent> mails_;
    /// Null while there is no list, and for an empty one.
    engine::Ref<engine::TableView> table_;
    /// The row whose reward has been asked for; until the reply no other can be.
    std::optional<std::size_t> receiving_;
};
