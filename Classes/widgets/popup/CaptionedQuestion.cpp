/*
 * Fills a two-button CustomPopup with the caller's words and delegate, then shows it. show() comes
 * last because it builds the frame from what is set by then.
 */
#include "widgets/popup/CaptionedQuestion.h"

#include "widgets/popup/CustomPopup.h"

void showCaptionedQuestion(CustomPopupDelegate& delegate, int index, const CaptionedQuestion& question) {
    const auto popup = CustomPopup::create(CustomPopupKind::TwoButtons);
    popup->setIndex(index);
    popup->setTitle(question.title);
    popup->setMesasge(question.message);
    popup->setPositiveButton(question.positive);
    popup->setNegativeButton(question.negative);
    popup->setDelegate(&delegate);
    popup->show();
}
