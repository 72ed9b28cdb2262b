/*
 * Wraps a loading popup in a handle that can be shown and dismissed repeatedly without harm, and
 * ties one to a server request.
 */
#include "widgets/popup/Spinner.h"

#include "widgets/popup/CustomPopup.h"

void Spinner::show() {
    if (popup_) return;
    const auto popup = CustomPopup::create();
    popup->progressShow();
    popup_ = popup;
}

void Spinner::dismiss() {
    if (popup_) popup_->progressDismiss();
    popup_.reset();
}

void postBehindSpinner(const engine::Tracked* owner, const Endpoint& endpoint, RequestParams params,
                       ServerRequest::Callback answered) {
    // Shown before the lambda copies it, so that the copy refers to the same popup. The lambda is
    // mutable because dismiss() resets that copy's handle.
    Spinner spinner;
    spinner.show();
    ServerRequest::getInstance().doPost(owner, endpoint, withLoginToken(std::move(params)),
                                        [spinner, answered = std::move(answered)](const ApiReply& reply) mutable {
                                            spinner.dismiss();
                                            answered(reply);
                                        });
}
