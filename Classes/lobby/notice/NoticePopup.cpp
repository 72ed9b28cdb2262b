/*
 * Shows the day's notices one after another on a board that drops in from above. popupShow copies
 * the list into a queue whose front is the notice on show, and both the check button and the close
 * button move on through next. Posters come from the disk or are downloaded first, so a picture
 * may arrive after its notice has gone. When the queue is empty, finish tells the delegate and
 * dismisses the popup.
 */
#include "lobby/notice/NoticePopup.h"

#include <algorithm>

#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"
#include "engine/render/TextureCache.h"
#include "lobby/notice/Notice.h"
#include "lobby/notice/NoticeImageFile.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/PopupFrame.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -9999;
enum Tag { kDoNotShowTag = 0, kCloseTag = 1, kPosterTag = 2, kShieldTag = 9 };

constexpr Size kFrameSize{677, 1100};
constexpr float kFrameTop = 40;
constexpr float kFrameBottom = kScreenSize.height - kFrameTop - kFrameSize.height;
constexpr Size kPosterSize{600, 924};
constexpr Vec2 kPosterFoot{(kScreenSize.width - 7) / 2, kFrameBottom + 119};

/// An invisible button.
void addArea(Menu& menu, Size size, Vec2 foot, int tag, OnClick onClick) {
    // With no pictures to take a size from, the item needs its size set by hand.
    const auto area = makeRef<MenuItem>(nullptr, nullptr, std::move(onClick.callback));
    area->setContentSize(size);
    addNode(menu, area, {.at = foot, .anchor = anchor::kBottom, .tag = tag});
}

}  // namespace

void NoticePopup::popupShow(const std::vector<Ref<Notice>>& notices) {
    notices_.assign(notices.begin(), notices.end());
    // This comes before the test for an empty list, so a list holding nothing but the closed offer
    // ends at once, without a board.
    if (!UserInfo::getInstance().getIsBuyFirstCross()) {
        const auto stale = std::ranges::find(notices_, Notice::kFirstPurchaseEvent,
                                             [](const Ref<Notice>& notice) { return notice->getEventType(); });
        if (stale != notices_.end()) notices_.erase(stale);
    }
    if (notices_.empty()) return finish();

    // Covers the whole screen and has no action, so a tap beside the board does nothing.
    addArea(addMenu(*this, {.priority = kTouchPriority}), kScreenSize, {kScreenCenter.x, 0}, kShieldTag, {});

    Node& board = addGroup(*this, {.at = motion::kAboveScreen});
    PopupFrame::addChain(board, kFrameTop);
    PopupFrame::add(board, kFrameSize, {kScreenCenter.x, kFrameBottom}, anchor::kBottom, 1);
    // The sprite starts without a picture. It must exist before downLoadImage, which sets the
    // frame at once if the file is already there.
    poster_ = &addNode(board, Sprite::create(), {.at = kPosterFoot, .anchor = anchor::kBottom, .z = 2});
    addButtons(board);
    downLoadImage(notices_.front());

    motion::dropIn(board);
    present();
}

void NoticePopup::addButtons(Node& board) {
    const Sprite& bar =
        addSprite(board, "ui_notice/notice_bottom_bg.png", {.at = kPosterFoot, .anchor = anchor::kTop, .z = 2});
    Menu& menu = addMenu(board, {.z = 3, .priority = kTouchPriority});

    addArea(menu, kPosterSize, kPosterFoot, kPosterTag, [this] {
        // A tap reports only the event type; the queue stays as it is, and the delegate decides
        // what follows.
        if (noticeDelegate_) noticeDelegate_->onClickNoticePopupBackButton(notices_.front()->getEventType());
    });

    const auto hideToday = [this] {
        // Must run before next, which takes this notice off the queue.
        notices_.front()->doNotShow();
        next();
    };
    CustomMenuItem& check =
        addButton(menu, pressable("ui_notice/notice_check"), hideToday,
                  {.at = {80, kPosterFoot.y - bar.height() / 2}, .anchor = anchor::kLeft, .tag = kDoNotShowTag});
    const Label& caption =
        addLabel(check, LocalizedString("TEXT_NOTICE_DO_NOT_SHOW", "Do not show for the rest of the day"),
                 {.at = {check.width() + 10, check.height() / 2}, .anchor = anchor::kLeft, .size = 24});
    // Widens the button to the caption's right edge, so the words can be tapped too. A check 40
    // wide with a caption of 300 grows to 40 + 10 + 300 = 350.
    check.setContentSize({caption.boundingBox().maxX(), check.height()});

    motion::popInNow(addCloseButton(menu, [this] { next(); }, {.at = {360, 86}, .tag = kCloseTag}));
}

void NoticePopup::next() {
    if (!notices_.empty()) notices_.pop_front();
    if (notices_.empty()) return finish();
    // Clears the old poster, which would otherwise stand for the new notice until its download
    // ends.
    poster_->setFrame(nullptr);
    downLoadImage(notices_.front());
}

// Reached from popupShow as well, so the delegate hears of the end even if there was no notice to
// show.
void NoticePopup::finish() {
    if (delegate() != nullptr) delegate()->onClickConfirmButton(this, getIndex());
    dismiss();
}

void NoticePopup::downLoadImage(const Ref<Notice>& notice) {
    if (NoticeImageFile::exists(*notice)) return setSpriteImage(NoticeImageFile::pathOf(*notice));
    // The callback shares ownership of the notice, which may have left the queue by then. If the
    // download fails the callback is not run, and the board stays without a poster while its
    // buttons go on working.
    NoticeImageFile::download(*notice, guarded(this, [this, notice] { onImageDownLoaded(*notice); }));
}

void NoticePopup::onImageDownLoaded(const Notice& notice) {
    // If poster 5 arrives while notice 6 is on show, it is not displayed, but its file is on the
    // disk for the next time.
    const bool onShow = !notices_.empty() && notices_.front()->getBoardSeq() == notice.getBoardSeq();
    if (onShow) setSpriteImage(NoticeImageFile::pathOf(notice));
}

void NoticePopup::setSpriteImage(const std::filesystem::path& path) {
    poster_->setFrame(TextureCache::get().load(path.string()));
}
