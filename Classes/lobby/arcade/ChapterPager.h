#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "lobby/arcade/StagePage.h"

/// What changes from chapter to chapter on the arcade screen: the backdrop, the title, the page of buttons and the
/// frame round the chosen one. It draws on the screen that owns it.
class ChapterPager {
public:
    enum class Direction { Previous = -1, Next = 1 };

    ChapterPager(engine::Node& screen, const ArcadeProgress& progress, engine::MenuItem::Callback onStagePressed);

    StagePage& page() const { return *page_; }
    /// Slides `chapter` in, then calls `done`.
    void slideTo(int chapter, Direction direction, std::function<void()> done);

    void showFrame(int stage);
    /// Once the buttons have sprung up, unless another frame is shown or hidden first.
    void showFrameLater(int stage);
    void hideFrame();

private:
    void setTitle(int chapter);

    engine::Node& screen_;
    const ArcadeProgress& progress_;
    engine::MenuItem::Callback onStagePressed_;
    engine::Ref<engine::Sprite> backdrop_;
    engine::Ref<engine::Node> titleBox_;
    engine::Ref<StagePage> page_;
    engine::Ref<engine::Node> stageFrame_;
    engine::Ref<engine::Node> bossFrame_;
};
