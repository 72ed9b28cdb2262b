/*
 * Owns the parts of the arcade screen that belong to one chapter and swaps them when the player
 * turns the page. The constructor puts up the first backdrop, title and page; each slide then
 * brings in a new backdrop and page beside the old ones, which remove themselves when they are off
 * the screen. The two frames are made once and only moved, shown and hidden.
 */
#include "lobby/arcade/ChapterPager.h"

#include <fmt/core.h>

#include "engine/render/TextureCache.h"
#include "lobby/arcade/ArcadeLook.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr float kSlideSeconds = 0.2F;
constexpr float kTitleMargin = 25;

std::string backdropOf(int chapter) {
    return fmt::format("{}/arcade_bg_{}.jpg", kFolder, chapter);
}

}  // namespace

ChapterPager::ChapterPager(Node& screen, const ArcadeProgress& progress, MenuItem::Callback onStagePressed)
    : screen_(screen), progress_(progress), onStagePressed_(std::move(onStagePressed)) {
    const int shown = progress.displayChapter();
    backdrop_ = &addSprite(screen, backdropOf(shown), {.at = kScreenCenter, .z = kBackdropZ});

    titleBox_ = &addSprite(screen, picture("arcade_top_comment_box"), {.at = {360, 1148}, .z = kTitleZ});
    titleBox_->setScaleX(0);
    titleBox_->runAction(act::sequence({act::delay(1.7F), act::eased(ease::sineOut, act::scaleTo(0.5F, 1))}));
    setTitle(shown);

    // The page is that of the next stage, which can be a chapter ahead of the backdrop and title.
    // With boss 3 just beaten, chapter 4's buttons appear under chapter 3's backdrop, with boss 3
    // on the card.
    page_ = screen.addChild(makeRef<StagePage>(progress.nextStage().chapter, progress, onStagePressed_,
                                               progress.isNewChapter() ? shown : 0),
                            kPageZ);
    page_->popIn();
    stageFrame_ = &addSprite(screen, picture("arcade_character_choice"), {.z = kFrameZ, .visible = false});
    bossFrame_ = &addSprite(screen, picture("boss_choice"), {.z = kFrameZ, .visible = false});
}

void ChapterPager::setTitle(int chapter) {
    titleBox_->removeAllChildren();
    const float y = titleBox_->height() / 2 + 20;
    const Label& number = addLabel(*titleBox_, LocalizedFormat("TEXT_ARCADE_CHAPTER", "Chapter", chapter),
                                   {.at = {kTitleMargin, y}, .anchor = anchor::kLeft, .size = 38});
    // The name starts where the number label ends, so its room shrinks as the localized chapter
    // text grows.
    const float x = number.boundingBox().maxX() + 30;
    addLabel(*titleBox_, LocalizedString(fmt::format("TEXT_CHARACTER_NAME_{}", chapter), "Grux"),
             {.at = {x, y}, .anchor = anchor::kLeft, .size = 34, .fitWidth = titleBox_->width() - x - kTitleMargin});
}

void ChapterPager::slideTo(int chapter, Direction direction, std::function<void()> done) {
    hideFrame();
    setTitle(chapter);
    const int step = static_cast<int>(direction);
    // For Next the newcomers start one screen width to the right and everything moves left by that
    // width; Previous mirrors this.
    const Vec2 entry{kScreenSize.width * static_cast<float>(step), 0};
    const Action slide = act::moveBy(kSlideSeconds, -entry);

    // Taken from the page being left, not from the backdrop on show, which may still be the beaten
    // boss's. With backdrop 3 over page 4, a slide to 5 first changes the backdrop to 4. This
    // relies on `chapter` being the neighbour in `direction`.
    const std::string leaving = backdropOf(chapter - step);
    backdrop_->setTexture(leaving);
    backdrop_->runAction(
        act::sequence({slide, act::call([leaving] { TextureCache::get().remove(leaving); }), act::removeSelf()}));
    // The member now points to the new sprite; the old one stays on the screen until its own
    // sequence removes it.
    backdrop_ = &addSprite(screen_, backdropOf(chapter), {.at = kScreenCenter + entry, .z = kBackdropZ});
    backdrop_->runAction(slide);

    page_->runAction(act::sequence({slide, act::removeSelf()}));
    page_ = screen_.addChild(makeRef<StagePage>(chapter, progress_, onStagePressed_), kPageZ);
    page_->setPosition(entry);
    page_->runAction(act::sequence({slide, act::call(std::move(done))}));
}

void ChapterPager::showFrame(int stage) {
    hideFrame();
    Node& frame = stage == ArcadeStage::kPerChapter ? *bossFrame_ : *stageFrame_;
    frame.setPosition(StagePage::placeOf(stage));
    frame.setVisible(true);
}

// The wait always runs on the stage frame, even for a boss, because that is the node whose actions
// hideFrame() stops. A timer on the boss frame would outlive a cancel.
void ChapterPager::showFrameLater(int stage) {
    hideFrame();
    stageFrame_->runAfter(1.5F, [this, stage] { showFrame(stage); });
}

void ChapterPager::hideFrame() {
    stageFrame_->stopAllActions();
    stageFrame_->setVisible(false);
    bossFrame_->setVisible(false);
}
