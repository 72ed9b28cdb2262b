#pragma once

#include <deque>
#include <filesystem>
#include <vector>

#include "widgets/popup/CustomPopup.h"

namespace engine {
class Sprite;
}
class Notice;

class NoticePopupDelegate : public virtual engine::Tracked {
public:
    /// The poster was tapped. The popup stays open unless the delegate dismisses it.
    virtual void onClickNoticePopupBackButton(int eventType) = 0;
};

/// Shows the board's posters one after another. When none is left it reports a confirm click and closes itself.
class NoticePopup : public CustomPopup {
public:
    void popupShow(const std::vector<engine::Ref<Notice>>& notices);
    void setNoticePopupDelegate(NoticePopupDelegate* delegate) { noticeDelegate_ = delegate; }
    void next();

private:
    void addButtons(engine::Node& board);
    void downLoadImage(const engine::Ref<Notice>& notice);
    void onImageDownLoaded(const Notice& notice);
    void setSpriteImage(const std::filesystem::path& path);
    void finish();

    /// The first is the one on show.
    std::deque<engine::Ref<Notice>> notices_;
    engine::Ref<engine::Sprite> poster_;
    engine::Weak<NoticePopupDelegate> noticeDelegate_;
};
